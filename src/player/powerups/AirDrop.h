#pragma once

#include "core/Enums.h"
#include "core/settings/PowerupSettings.h"
#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Powerups {

// A supply box that falls on a parachute, beside a PropsHealth. Any hit bursts it and grants its power-up.
class AirDrop : public Engine::Component {
public:
    Enums::PowerupType powerupType = Enums::PowerupType::LandMines;
    Engine::Asset<Settings::PowerupSettings> settings;  // loaded by path if left empty
    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::Object> parachute;

    // Each is optional.
    Engine::Ref<Engine::ParticleSystem> landingEffect;
    Engine::Ref<Engine::ParticleSystem> explosionEffect;
    Engine::Ref<Engine::ParticleSystem> smokeEffect;

    float swingValue = 0;  // degrees either way
    Utilities::Tween::TweenSetup swing;
    float initialSpeed = 0;  // metres a second, until the parachute opens
    float fallSpeed = 0;     // and after
    Engine::LayerMask groundLayer;
    Engine::Ref<Engine::Object> groundPoint;  // the box has landed when there is ground between it and this
    float openParachuteDelay = 0;             // seconds of game time
    Utilities::Tween::TweenSetup parachuteShow;
    Utilities::Tween::TweenSetup parachuteHide;

    bool Grounded() const { return _grounded; }
    bool IsDestroyed() const { return _isDestroyed; }

    void SetPowerupType(Enums::PowerupType type);
    void DestroyBox();
    void StopSwing();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartSwing();
    void GroundHit();

    Engine::Vec3 _initRotation;
    Engine::Vec3 _origParachuteScale;
    bool _grounded = false;
    bool _isDestroyed = false;
    bool _isParachuteOpen = false;
};

}  // namespace Powerups
