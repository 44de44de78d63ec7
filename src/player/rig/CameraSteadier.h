#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Player::Components {

// Smooths what a change of lock does to the picture. Each lock makes an enemy camera's rig jump above its group; while
// that camera is on screen, this lets it trail behind and catch up.
// It sits on the rig, before the camera controller, which aims from wherever the camera then is.
class CameraSteadier : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    float catchUpRate = 2.5f;  // share of the remaining way, per second of game time

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Engine::Vec3 _lastRigPosition;
    Engine::Vec3 _lag;  // from the camera holder to the camera, in world space
    bool _lockChanged = false;
    bool _wasLive = false;
};

}  // namespace Player::Components
