/*
 * Keeps lists of the enemies and barricades that the detectors report, turns to the first one
 * still standing, and fires at it by timer or from the animation. Events from the unit's hub fill
 * the lists, bring the weapon and the model's parts, and stop shooting at death until revival.
 * Target answers for both aiming and firing, so the two agree. Bullets come from pools under the
 * battle's bullet parent, which units with the same projectile share.
 */
#include "battle/ai/SoldierShoot.h"

#include "battle/ai/Detectors.h"
#include "battle/props/Barricade.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/AnimationHandler.h"
#include "battle/vehicles/ModelSwitchComponents.h"
#include "core/events/BattleEvents.h"
#include "core/managers/TutorialManager.h"
#include "core/settings/SoldierStats.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "player/projectiles/BulletPool.h"
#include "player/projectiles/Projectiles.h"

namespace Soldiers::Base {

using namespace Engine;

namespace {

constexpr float kTurnRate = 8;         // share of the remaining turn made in a second of game time
constexpr float kOnTarget = 0.99999f;  // the cosine of half the remaining turn: half a degree

bool IsAlive(const SoldierBase& unit) { return !unit.IsDead(); }
bool IsIntact(const Props::Barricade& barricade) { return !barricade.IsDestroyed(); }

}  // namespace

void SoldierShoot::OnCreate() { _soldierBase = Owner().Get<SoldierBase>(); }

void SoldierShoot::OnEnable() {
    _canShoot = true;

    SoldierEvents& events = _soldierBase->SoldierEvents();
    Listen(events.onInitialize, &SoldierShoot::Initialize);
    Listen(events.onModelSwitch, &SoldierShoot::SetShootingComponents);
    Listen(events.onEnemyEnterVisualRange, &SoldierShoot::AddEnemyInVisualRange);
    Listen(events.onEnemyExitVisualRange, &SoldierShoot::RemoveEnemyInVisualRange);
    Listen(events.onEnemyEnterRange, &SoldierShoot::AddEnemyInShootingRange);
    Listen(events.onEnemyExitRange, &SoldierShoot::RemoveEnemyInShootingRange);
    Listen(events.onBarricadeEnterRange, &SoldierShoot::AddBarricadeInRange);
    Listen(events.onBarricadeExitRange, &SoldierShoot::RemoveBarricadeInRange);
    Listen(events.onDie, &SoldierShoot::DisableShooting);
    Listen(events.onRevive, &SoldierShoot::EnableShooting);
    Listen(events.onNearbyAllyHit, &SoldierShoot::Chase);
    Listen(Events::BattleEvents::onBarricadeDestroy, &SoldierShoot::RemoveBarricadeInRange);
    // The side is read once, on enabling. This event covers deaths in the whole battle, so a dead
    // enemy leaves both lists without waiting for a detector to report an exit.
    Listen(Events::BattleEvents::onSoldierDieEvent, [this, blue = _soldierBase->IsBlue()](SoldierBase& unit) {
        if (unit.IsBlue() == blue) return;  // only enemies are ever listed
        RemoveEnemyInShootingRange(unit);
        RemoveEnemyInVisualRange(unit);
    });
}

void SoldierShoot::OnStart() {
    if (rotateWhole) rotatingPart = Owner();
    _isTutorialLevel = Managers::TutorialManager::Instance()->IsDefaultTutorial();
}

void SoldierShoot::OnUpdate() {
    const Object* target = _canShoot ? Target() : nullptr;
    if (target) FaceEnemy(*target);
    // Shoot is raised only on a change: true when a target appears, false when none is left. After
    // DisableShooting, the false follows on the next update.
    if (_isShooting != (target != nullptr)) {
        _isShooting = !_isShooting;
        _soldierBase->SoldierEvents().Shoot(_isShooting);
    }
    if (!_isShooting) return;

    // The timer runs only while there is a target, starts at 0 so that the first shot is
    // immediate, and does not carry over what it overshoots. At a FireRate of 4 it is set to 0.25;
    // with steps of 0.1 it falls to 0.15, 0.05 and -0.05, so the shots come 0.3 seconds apart.
    if (_timer > 0) _timer -= Time::Delta();
    if (_timer <= 0 && !animationTriggeredShooting) SpawnBullet();
}

void SoldierShoot::Initialize(const Settings::SoldierStats& stats) {
    // Must come first, since Bullets and SelectPool both read the weapon.
    _weapon = stats.weapon;
    // Starts again from the weapon's own damage, dropping whatever SetEffectiveDamage or AddDamage
    // did before.
    _effectiveDamage = Bullets().Damage;
    if (auto* sight = _soldierBase->VisualDetector()) sight->SetVisualRange(Bullets().VisualRange);
    if (auto* reach = _soldierBase->Detector()) reach->SetShootingRange(Bullets().ShootingRange);
    SelectPool();
}

void SoldierShoot::SetShootingComponents(const Vehicles::ModelSwitchComponents& components) {
    firePoint = components.firePoint;
    muzzleFlash = components.muzzleFlash;
    rotatingPart = components.rotatingPart;
    // FaceEnemy changes only y, so x and z must be taken from the new part, or it would tilt to
    // the angles of the former one.
    if (!rotateWhole && rotatingPart) _rot = rotatingPart->EulerAngles();
}

const Settings::BulletInfo& SoldierShoot::Bullets() const {
    // Stands in for a missing weapon, so that callers can read ranges and damage without a null
    // test.
    static constexpr Settings::BulletInfo kUnarmed;
    if (!_weapon) return kUnarmed;
    return _soldierBase->IsBlue() ? _weapon->blueBulletInfo : _weapon->redBulletInfo;
}

// Reuses a pool that already serves this side's projectile and adds one only if there is none.
// Without a battle controller or a weapon it leaves the pool unset, and SpawnBullet tries again at
// the next shot.
void SoldierShoot::SelectPool() {
    const auto* battle = Spawner::RedTroopSpawnHandler::Instance();
    _bulletParent = battle ? battle->TroopsBulletParent() : nullptr;
    if (!_bulletParent || !_weapon) return;

    const Template& projectile = _soldierBase->IsBlue() ? _weapon->blueBulletPrefab : _weapon->redBulletPrefab;
    for (auto* pool : _bulletParent->GetAll<Weapons::BulletPool>()) {
        if (pool->ProjectilePrefab() == projectile) _bulletPool = pool;
    }
    if (!_bulletPool && projectile) AddPool(projectile);
}

void SoldierShoot::AddPool(const Template& projectile) {
    _bulletPool = _bulletParent->Add<Weapons::BulletPool>(projectile);
}

std::vector<SoldierBase*> SoldierShoot::ActiveEnemies() const { return _enemyInShootingRange.All(IsAlive); }
std::vector<Props::Barricade*> SoldierShoot::ActiveBarricades() const { return _barricadeInRange.All(IsIntact); }

Object* SoldierShoot::Target() const {
    if (const SoldierBase* enemy = _enemyInShootingRange.First(IsAlive)) return &enemy->Owner();
    if (const Props::Barricade* barricade = _barricadeInRange.First(IsIntact)) return &barricade->Owner();
    return nullptr;
}

void SoldierShoot::FaceEnemy(const Object& target) {
    if (!rotatingPart) {
        Log::Warning("Rotating Part not assigned");
        return;
    }
    const Vec3 direction = target.Position() - Owner().Position();
    // The angle alone does not tell left from right, so the sign of x chooses the half of the
    // circle. A target at right angles to kForward gives 90 on the positive side and 360 - 90 =
    // 270 on the other; the default offset of 40 makes them 130 and 310.
    const float angle = Angle(direction, kForward);
    _rot.y = (direction.x >= 0 ? angle : 360 - angle) + faceEnemyAngleOffset;

    // A gunner who is on target holds still, which spares everything that hangs from him a new pose.
    const Quat from = rotatingPart->Rotation();
    const Quat to = Euler(_rot);
    // A quaternion and its negative are the same rotation, hence the absolute value. A step of
    // 0.02 seconds covers 0.16 of the turn that remains, so the motion slows as it nears the
    // target.
    if (std::abs(glm::dot(from, to)) < kOnTarget) rotatingPart->SetRotation(Slerp(from, to, Time::Delta() * kTurnRate));
}

void SoldierShoot::SpawnBullet() {
    // Looked up afresh, because the firing clip can call this outside OnUpdate, when the target
    // may be gone.
    Object* target = Target();
    if (!target) return;

    const Settings::BulletInfo& bullets = Bullets();
    // Set before the checks below, so that an attempt without a weapon or a pool also waits its
    // turn before the next.
    _timer = 1 / bullets.FireRate;
    if (muzzleFlash) muzzleFlash->Play();
    if (!_weapon) {
        Log::Warning("WeaponStats not found");
        return;
    }
    if (!_bulletPool) SelectPool();
    if (!_bulletPool || !firePoint) return;

    // The aim is exact at first and scattered afterwards: a Spread of 2 shifts pitch and yaw
    // separately, each by up to 2 degrees either way.
    firePoint->LookAt(target->Position() + targetOffset);
    Vec3 angles = firePoint->EulerAngles();
    angles.x += Random().Range(-bullets.Spread, bullets.Spread);
    angles.y += Random().Range(-bullets.Spread, bullets.Spread);

    if (Weapons::Projectiles* bullet = _bulletPool->Launch(firePoint->Position(), Euler(angles))) {
        bullet->Initialize(_effectiveDamage, Owner().tag, *_weapon, target);
    }
}

void SoldierShoot::AddEnemyInVisualRange(SoldierBase& enemy) {
    _enemyInVisualRange.Add(enemy);
    Chase();
}

void SoldierShoot::RemoveEnemyInShootingRange(SoldierBase& enemy) {
    // Remove returns false for an enemy that was not in range, so a death elsewhere in the battle
    // does not disturb this unit's pose. A unit whose agent is enabled is left alone too.
    if (!_enemyInShootingRange.Remove(enemy) || _soldierBase->Agent().Enabled()) return;

    // A gunner at a post stands easy. Behind a turret, the hull of a parked vehicle stays as it is.
    if (auto* animation = _soldierBase->AnimHandler()) animation->Idle();
    if (rotateWhole) Owner().SetLocalRotation({});
}

void SoldierShoot::AddBarricadeInRange(Props::Barricade& barricade) { _barricadeInRange.Add(barricade); }
void SoldierShoot::RemoveBarricadeInRange(Props::Barricade& barricade) { _barricadeInRange.Remove(barricade); }

// EnableShooting does not bring the lists back; they fill again from the detectors' reports.
void SoldierShoot::DisableShooting() {
    _canShoot = false;
    _enemyInShootingRange.Clear();
    _barricadeInRange.Clear();
}

void SoldierShoot::Chase() {
    if (_isShooting || _isTutorialLevel || _soldierBase->attackMode || _soldierBase->IsDead()) return;
    if (auto* animation = _soldierBase->AnimHandler()) animation->Chase();
}

}  // namespace Soldiers::Base
