#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/settings/PlayerControllerSettings.h"
#include "engine/physics/Collider.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Explosives {

// A charge with hit points of its own, beside a trigger collider. Only a direct hit by a bullet tagged "Projectile"
// harms it, and it swallows that bullet for good. Its blast hurts units of both sides, but no props.
class Explosive : public Engine::Component, public Engine::TriggerListener {
public:
    using CameraShakeIntensity = Settings::PlayerControllerSettings::CameraShakeIntensity;

    int health = 100;
    int damage = 100;
    float explosionForce = 1300;
    float explosionRadius = 20;  // metres
    float upwardForce = 600;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;  // the intact look
    Engine::Ref<Engine::ParticleSystem> explosionEffects;      // optional
    Engine::Ref<Engine::Object> scorchMark;                    // optional
    bool modelSwap = false;
    Engine::Ref<Engine::Rigidbody> deformedModel;  // thrown by the blast, with `modelSwap`
    std::string soundEffect;
    CameraShakeIntensity cameraShake = CameraShakeIntensity::Disabled;
    Enums::VibrationType vibrationType = Enums::VibrationType::BlueSoldierDeath;

    void Explode();

    // A strong shake is not on offer.
    static void ShakeCamera(CameraShakeIntensity shake);

private:
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    int _currentHealth = 0;
    bool _exploded = false;
};

}  // namespace Explosives
