#pragma once

#include "core/settings/LevelSettings.h"
#include "core/settings/PlayerControllerSettings.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// Serves the two most widely read settings assets. Each is empty only if its file cannot be loaded.
class SettingsManager : public Utilities::Singleton<SettingsManager> {
public:
    static const Engine::Asset<Settings::LevelSettings>& LevelSettings();
    static const Engine::Asset<Settings::PlayerControllerSettings>& PlayerControllerSettings();

    // These fill the cache, and are what the two above fall back on.
    static const Engine::Asset<Settings::LevelSettings>& GetLevelSettings();
    static const Engine::Asset<Settings::PlayerControllerSettings>& GetControllerSettings();

private:
    Engine::Asset<Settings::LevelSettings> _levelSettings;
    Engine::Asset<Settings::PlayerControllerSettings> _playerControllerSettings;
};

}  // namespace Managers
