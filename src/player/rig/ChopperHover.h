#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/scene/Component.h"

namespace Player::Chopper {

// Circles the helicopter that stands for the player in the intro, and hides it once the camera has got in.
class ChopperHover : public Engine::Component {
public:
    Engine::Ref<Engine::Object> holder;  // what circles this object
    Engine::Ref<Engine::Object> chopper;
    Engine::Asset<Settings::PlayerControllerSettings> settings;
    float direction = 0;  // +1 for clockwise seen from above

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetDirection();
    void DisableChopper();
};

}  // namespace Player::Chopper
