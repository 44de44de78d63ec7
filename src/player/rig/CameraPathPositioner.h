#pragma once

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

}  // namespace Player::Chopper
