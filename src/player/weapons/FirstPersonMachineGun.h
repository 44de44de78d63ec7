#pragma once

#include <vector>

#include "core/settings/PlayerControllerSettings.h"
#include "core/utilities/TweenSetup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Player::Weapons {

class Weapon;

// A mounted gun seen from behind, which turns with the camera while a finger is down. No level has one, and it never
// fires by itself: its scene must call KeyboardInput, or Shoot and StopShoot.
class FirstPersonMachineGun : public Engine::Component {
public:
    Engine::Asset<Settings::PlayerControllerSettings> settings;
    Engine::Ref<Engine::Object> partBase;  // turns left and right; may be empty
    Engine::Ref<Engine::Object> partBody;  // tilts; may be empty
    Engine::Ref<Engine::Object> cameraTransform;

    Engine::Ref<Engine::Object> barrel;
    Utilities::Tween::TweenSetup barrelStart;  // one turn while firing
    Utilities::Tween::TweenSetup barrelEnd;    // the spin-down
    Engine::Ref<Engine::Object> ammoBelt;
    Utilities::Tween::TweenSetup ammoBeltStart;

    float bulletShellInterval = 0.2f;  // seconds of game time
    Engine::Template bulletShellPrefab;
    int initialShellCount = 20;
    Engine::Ref<Engine::Object> shellHolder;
    Engine::Ref<Engine::Object> shellOrigin;

    // To be called every frame: a click starts the level, and from then on Space fires.
    void KeyboardInput();
    void StartLevel();

    // The gun asks for a shot in every frame in which its barrel is driven, whatever the weapon's fire rate.
    void Shoot();
    void StopShoot();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnDrag(Engine::Vec2 position);
    void RequestShot();
    Engine::Routine EjectShells();
    Engine::Object& TakeShell();
    Engine::Object& AddShell();

    Engine::Vec2 _input;           // the last drag's movement in pixels, which goes on turning the gun until the next
    bool _isMovingCamera = false;  // a finger is down
    float _horizontal = 0;         // degrees of yaw
    float _vertical = 0;           // degrees of pitch
    Engine::Quat _horizontalRotation;  // what the base turns towards
    Engine::Quat _verticalRotation;    // and the body
    std::vector<Engine::Ref<Engine::Object>> _shells;
    bool _isShooting = false;
    Engine::Ref<Weapon> _weapon;
    bool _levelStarted = false;
};

// A spent case. It is thrown as it is activated, and returns to its gun's pool by deactivating itself.
class BulletShell : public Engine::Component {
public:
    Engine::Vec3 force{0, 50, 0};  // in world space, like the torque
    Engine::Vec3 torque{0, 50, 0};
    float disableDelay = 1.5f;  // seconds of game time

    void Disable() { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Timer _pendingDisable;
};

}  // namespace Player::Weapons
