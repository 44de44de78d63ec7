#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/scene/Component.h"

namespace Engine {
class SplinePositioner;
}

namespace Player::Chopper {

// Flies the intro camera along a spline, again and again, until the intro stops it.
class CameraPathPositioner : public Engine::Component {
public:
    float cameraSpeed = 0;  // shares of the path per second of game time
    float position = 0;     // 0..1
    bool stopMovement = false;

    void StopMovement();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::SplinePositioner> _positioner;
};

// Circles the helicopter that stands for the player in the intro, and hides it once the camera has got in.
class ChopperHover : public Engine::Component {
public:
    Engine::Ref<Engine::Object> holder;  // what circles this object
    Engine::Ref<Engine::Object> chopper;
    Engine::Asset<Settings::PlayerControllerSettings> settings;
    float direction = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void DisableChopper();
};

}  // namespace Player::Chopper
