#pragma once

#include "player/rig/PlayerComponent.h"

namespace Player::Components {

// +1 for clockwise seen from above, -1 for the other way. In later levels the settings may leave it to chance.
float ChooseOrbitDirection(const Settings::PlayerControllerSettings& settings);

// Places the rig above the battlefield and circles its camera holder slowly round it.
class PlayerHover : public Base::PlayerComponent {
public:
    Engine::Asset<::Settings::PlayerControllerSettings> settings;
    Engine::Ref<Engine::Object> cameraHolder;
    bool overridePosition = false;  // keeps the builder's placement until the first frame
    float direction = 0;

    void SetDirection(float sense) { direction = sense; }

private:
    void OnValidate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetPosition();

    bool _orbits = false;
};

}  // namespace Player::Components
