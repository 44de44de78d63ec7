#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/scene/Component.h"

namespace Player::Components::Base {

// A part of the camera rig. It does nothing until PlayerMain has handed it the rig's settings.
class PlayerComponent : public Engine::Component {
public:
    void Init(Engine::Asset<::Settings::PlayerControllerSettings> settings) { _settings = std::move(settings); }

    bool Initialized() const { return _settings != nullptr; }
    const ::Settings::PlayerControllerSettings& Settings() const { return *_settings; }

private:
    Engine::Asset<::Settings::PlayerControllerSettings> _settings;
};

}  // namespace Player::Components::Base
