/*
 * Runs a projectile from launch to return. Initialize loads the values of one flight, a contact
 * decides whether the thing touched sets it off, and PlayImpactEffect then stops it, deals damage
 * in a radius and starts the effects. DisableGO ends the flight, called by the lifetime timer or
 * the impact timer, and gives a pooled object back. `_hitDone` is set from the hit to the reset,
 * so later contacts in between do nothing.
 */
#include "player/projectiles/Projectiles.h"

#include "battle/props/PropsHealth.h"
#include "battle/props/Shockwave.h"
#include "battle/units/SoldierBase.h"
#include "battle/vehicles/VehicleExplode.h"
#include "core/Tags.h"
#include "core/events/UIEvents.h"
#include "core/settings/WeaponStats.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Destruction.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "player/projectiles/BulletPool.h"
#include "player/projectiles/ScorchMark.h"

namespace Weapons {

using namespace Engine;

namespace {

constexpr std::size_t kMultiKillHits = 5;
constexpr float kDecalFadeShare = 0.3f;  // the last part of the impact's duration
constexpr Vec3 kDustAngles{-90, 0, 0};

}  // namespace

void Projectiles::OnCreate() {
    _fragmentBlast = Owner().Get<Blast>();
    _collider = Owner().Get<Collider>();
    // Remembered so that ResetProjectile restores the effect's first state instead of always
    // switching it on.
    _bulletEffectActive = bulletEffect && bulletEffect->ActiveSelf();
    if (!decalEffect) return;
    _scorchMark = decalEffect->Get<ScorchMark>();
    _decalRenderer = decalEffect->Get<Renderer>();
    if (_decalRenderer) _decalOrigAlpha = _decalRenderer->material.color.a;
}

void Projectiles::OnEnable() {
    // Runs at each activation, so a reused copy gets a full lifetime with one timer running.
    _lifeTimer.Cancel();
    _lifeTimer = After(RealSeconds(lifeTime), &Projectiles::DisableGO);
}

void Projectiles::Initialize(int damage, float radius, std::string_view tag, const Settings::WeaponStats& stats,
                             Object* target) {
    const bool ofPlayer = tag == Tags::kPlayer;
    _bulletTag = tag;
    _damage = damage;
    _bulletSpeed = (ofPlayer || tag == Tags::kBlueSoldier ? stats.blueBulletInfo : stats.redBulletInfo).Speed;
    _impactRadius = radius;
    _impactForce = stats.impactForce;
    _upwardForce = stats.upwardForce;
    SetTarget(target);
    // For other shooters the sound already set on the projectile stays.
    if (ofPlayer) soundEffect = stats.soundEffects.hitSound;
}

void Projectiles::Initialize(int damage, std::string_view tag, const Settings::WeaponStats& stats, Object* target) {
    Initialize(damage, stats.impactRadius, tag, stats, target);
}

void Projectiles::SetPool(BulletPool& pool) { _pool = pool; }

void Projectiles::SetTarget(Object* target) {
    // No target changes nothing here; a pooled projectile had its last one cleared by
    // ResetProjectile.
    if (!target) return;
    _target = target;
    if (missileDrop) Owner().LookAt(target->Position());
}

// Units of the shooter's own side, and objects that fit none of the branches, are passed through:
// the flight goes on and a later contact can still set it off.
void Projectiles::OnTriggerEnter(Collider& other) {
    if (_hitDone) return;
    const Object& object = other.Owner();
    if (object.HasTag(Tags::kGround)) {
        PlayImpactEffect();
        PlayDustEffect();
        PlayDecalEffect();
    } else if (const auto* unit = Soldiers::SoldierBase::Of(object)) {
        if (unit->Owner().HasTag(_bulletTag)) return;
        PlayImpactEffect();
        const bool isVehicle = unit->Owner().Get<Soldiers::Vehicles::VehicleExplode>() != nullptr;
        if (!isVehicle || weaponType == Enums::PlayerWeaponType::Missile) PlayDecalEffect();
    } else if (object.Get<Fragment>() || object.GetInParent<Props::PropsHealth>()) {
        PlayImpactEffect();
        PlayDustEffect();
    }
}

float Projectiles::ImpactDuration() const { return impactEffect ? impactEffect->duration : 0; }

void Projectiles::PlayImpactEffect() {
    Hit();
    // This also stops a Bullet's movement through StopBullet, so the effects play where it struck.
    _hitDone = true;
    if (_collider) _collider->SetEnabled(false);
    if (bulletEffect) bulletEffect->SetActive(false);
    Tweens::Kill(Owner());

    HitEnemies();
    if (impactEffect) {
        // Clears the tilt of the flight, so the effect looks the same from whichever side the
        // projectile came.
        impactEffect->Owner().SetRotation({});
        impactEffect->Play();
    }
    // The lifetime timer keeps running, and the earlier of the two ends the flight: with a
    // lifetime of 5 seconds and a hit at 4.5, an impact of 1 second is cut off at 5.
    _impactTimer = After(RealSeconds(ImpactDuration()), &Projectiles::DisableGO);
    Utilities::SoundGroupUtility::Play(soundEffect);
}

void Projectiles::HitEnemies() {
    if (_fragmentBlast) _fragmentBlast->Explode();

    const Props::Shockwave wave{Owner().Position(), _impactForce, _impactRadius, _upwardForce};
    const std::vector<Collider*> colliders = wave.Overlap();
    for (const Collider* collider : colliders) {
        const Object& object = collider->Owner();
        if (const auto* unit = Soldiers::SoldierBase::Of(object)) {
            if (unit->Owner().HasTag(_bulletTag) || unit->IsInvulnerable) continue;
            wave.Strike(unit->SoldierEvents(), Owner(), _damage, _bulletTag);
            _soldiersHit.emplace_back(unit->SoldierEvents());
        } else if (auto* prop = object.GetInParent<Props::PropsHealth>()) {
            prop->Hit(_damage);
        }
    }
    // The list counts colliders, not units: three on one unit and two on another make five. It
    // must be emptied between flights, or hits would add up.
    if (_soldiersHit.size() >= kMultiKillHits && _bulletTag == Tags::kPlayer &&
        weaponType == Enums::PlayerWeaponType::Missile) {
        Events::UIEvents::ShowShotFeedback(Enums::ShotFeedbackType::MultiKill);
    }
    wave.PushLooseBodies(colliders);
}

void Projectiles::PlayDustEffect() {
    if (!dustEffect) return;
    dustEffect->Owner().SetLocalPosition(kZero);
    dustEffect->Owner().SetEulerAngles(kDustAngles);
    dustEffect->Play();
}

void Projectiles::PlayDecalEffect() {
    if (!_scorchMark || !_decalRenderer) return;
    decalEffect->SetLocalPosition(kZero);  // the drop to the ground of an earlier flight would now point elsewhere
    _scorchMark->Reposition(true);
    // The fade of the last impact left the material's alpha lowered.
    _decalRenderer->material.color.a = _decalOrigAlpha;
    // For an impact of 2 seconds the mark holds for 1.4 and fades over 0.6, so it is gone when the
    // impact timer fires.
    FadeDecal(*_decalRenderer, ImpactDuration() * (1 - kDecalFadeShare), ImpactDuration() * kDecalFadeShare);
}

void Projectiles::DisableGO() {
    // Neither timer nor a throw may live on into the next flight.
    _lifeTimer.Cancel();
    _impactTimer.Cancel();
    Tweens::Kill(Owner());
    // A drop of a salvo flies once, so it is switched off without a reset and left for its spawner
    // to clear.
    if (missileDrop) {
        Owner().SetActive(false);
        return;
    }
    // A projectile already given back is inactive, so a second call cannot release it twice.
    if (_pool && Owner().ActiveSelf()) _pool->Pool().Release(*this);
    ResetProjectile();
}

// Undoes what the impact changed. Anything new that PlayImpactEffect switches off must be restored
// here, or a reused projectile starts without it.
void Projectiles::ResetProjectile() {
    _hitDone = false;
    _target = nullptr;
    _soldiersHit.clear();
    if (_collider) _collider->SetEnabled(true);
    if (bulletEffect) bulletEffect->SetActive(_bulletEffectActive);
    if (_scorchMark) _scorchMark->Reposition(false);
}

}  // namespace Weapons
