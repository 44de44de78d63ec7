#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Player::Components {

// The virtual camera that shows the battlefield before the level starts, and then gives way to the player's rig.
class IntroCamera : public Engine::Component {
public:
    bool moveTowardsAirplane = false;  // flies towards it before giving way
    Engine::Ref<Engine::Object> airplane;
    float distanceFromPlane = 0.8f;  // the share of the way that it flies
    float duration = 0.8f;           // seconds of game time
    Engine::Ease ease = Engine::Ease::OutQuad;

private:
    void OnEnable() override;

    void OnLevelStart();
    void SetCameraPriority();
};

}  // namespace Player::Components
