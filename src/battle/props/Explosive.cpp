/*
 * Lets bullets wear down an explosive object until it goes off, once. OnTriggerEnter takes the
 * damage and calls Explode, which does everything in that same call: it hides the renderers,
 * strikes units, frees and pushes loose bodies, and starts the effects. The object itself stays
 * active; its renderers and collider are switched off instead.
 */
#include "battle/props/Explosive.h"

#include "battle/props/Shockwave.h"
#include "battle/units/SoldierBase.h"
#include "core/Tags.h"
#include "core/events/BattleEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "player/projectiles/Bullet.h"

namespace Explosives {

using namespace Engine;

void Explosive::OnStart() {
    _currentHealth = health;
    if (scorchMark) scorchMark->SetActive(false);
    if (modelSwap && deformedModel) deformedModel->Owner().SetActive(false);
}

void Explosive::OnTriggerEnter(Collider& other) {
    Object& object = other.Owner();
    const auto* bullet = object.HasTag(Tags::kProjectile) ? object.Get<Weapons::Bullet>() : nullptr;
    if (!bullet) return;
    // Stops at 0, so the test below also holds on overkill: 30 left and a bullet of 50 give 0, not
    // -20.
    _currentHealth = std::max(_currentHealth - bullet->Damage(), 0);
    if (_currentHealth == 0) Explode();
    object.SetActive(false);
}

void Explosive::Explode() {
    // Health stays at 0 after the blast, so another bullet would get here again.
    if (std::exchange(_exploded, true)) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(false);
    }

    const Props::Shockwave wave{Owner().Position(), explosionForce, explosionRadius, upwardForce};
    for (const Collider* collider : wave.Overlap()) {
        if (const auto* unit = Soldiers::SoldierBase::Of(collider->Owner())) {
            wave.Strike(unit->SoldierEvents(), Owner(), damage, Tags::kRedSoldier);
        } else if (Rigidbody* body = Props::LooseBodyOf(*collider)) {
            // A kinematic body ignores forces, so it has to be released before the push.
            body->SetKinematic(false);
            body->SetUseGravity(true);
            wave.Push(*body);
        }
    }

    if (explosionEffects) explosionEffects->Play();
    if (scorchMark) scorchMark->SetActive(true);
    if (modelSwap && deformedModel) {
        // Inactive until now, so the loop above did not reach it; it gets a push of its own.
        deformedModel->Owner().SetActive(true);
        wave.Push(*deformedModel);
    }
    if (auto* collider = Owner().Get<Collider>()) collider->SetEnabled(false);
    Utilities::SoundGroupUtility::Play(soundEffect);
    ShakeCamera(cameraShake);
    Events::VibrationEvents::Vibrate(vibrationType);
}

void Explosive::ShakeCamera(CameraShakeIntensity shake) {
    if (shake == CameraShakeIntensity::Weak) Events::BattleEvents::OnCameraShakeWeak();
    if (shake == CameraShakeIntensity::Medium) Events::BattleEvents::OnCameraShakeMedium();
}

}  // namespace Explosives
