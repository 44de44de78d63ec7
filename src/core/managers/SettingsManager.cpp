/*
 * Each settings asset is loaded on the first request and kept in the singleton, from which later
 * requests are served by reference.
 */
#include "core/managers/SettingsManager.h"

#include "engine/assets/Assets.h"

namespace Managers {

using namespace Engine;

const Asset<Settings::LevelSettings>& SettingsManager::LevelSettings() {
    const auto& cached = Instance()->_levelSettings;
    // Both branches give a reference to the same member, because the fallback assigns to it before
    // returning it. A failed load leaves it empty, so the next call tries again.
    return cached ? cached : GetLevelSettings();
}

const Asset<Settings::PlayerControllerSettings>& SettingsManager::PlayerControllerSettings() {
    const auto& cached = Instance()->_playerControllerSettings;
    return cached ? cached : GetControllerSettings();
}

const Asset<Settings::LevelSettings>& SettingsManager::GetLevelSettings() {
    // Loads again and replaces the cached asset even when there is one.
    return Instance()->_levelSettings = LoadAsset<Settings::LevelSettings>(Settings::LevelSettings::kPath);
}

const Asset<Settings::PlayerControllerSettings>& SettingsManager::GetControllerSettings() {
    return Instance()->_playerControllerSettings =
               LoadAsset<Settings::PlayerControllerSettings>(Settings::PlayerControllerSettings::kPath);
}

}  // namespace Managers
