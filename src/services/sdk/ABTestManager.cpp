/*
 * Picks the difficulty variant and announces it through ABTestEvents::OnConfigLoaded. A debug
 * build takes the default from the level settings or the debug panel, other builds take the
 * publisher's remote value. The ready event and each scene load run the same path, so listeners
 * must cope with repeated announcements.
 */
#include "services/sdk/ABTestManager.h"

#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/managers/SettingsManager.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Application.h"
#include "providers/Providers.h"
#include "services/sdk/ABTestEvents.h"
#include "services/sdk/OrvaneSDKEvents.h"

namespace Managers {

using namespace Engine;
using Enums::GameDifficultyVariant;

void ABTestManager::OnCreate() {
    CustomLogger::Log(*this, "Development Build: True", Application().debugBuild);
    Singleton::OnCreate();
}

void ABTestManager::OnEnable() {
    // Without level settings the default stays as it was, at first Control.
    if (const auto& levels = SettingsManager::LevelSettings()) _default = levels->gameDifficultyVariant;
    Listen(Events::OrvaneSDKEvents::onReady, &ABTestManager::OnHalcyraReadyEvent);
    Listen(Events::ProgressionEvents::onSceneLoaded, &ABTestManager::LoadConfig);
    Listen(ABTestEvents::OnDebugChangeVariant, &ABTestManager::DebugChangeVariant);
}

void ABTestManager::LoadConfig() {
    Events::LevelEvents::WaveVariantLoaded(Enums::WaveVariant::WaveCountdown);
    TestVariant();
}

void ABTestManager::TestVariant() {
    // The remote number is read in debug builds too, but there it serves just for the log.
    const int remote = Providers::Current().publisher.RemoteValue(ABTestKey::Variant, 0);
    _currentVariant = Application().debugBuild ? _default : VariantOrDefault(remote);
    ABTestEvents::OnConfigLoaded.Raise(_currentVariant);
    LogVariant(remote);
}

void ABTestManager::DebugChangeVariant(int config) {
    // The default is replaced as well, because a debug build goes back to it at the next scene
    // load. A number outside the easy range yields the old default and so changes nothing there.
    _currentVariant = _default = VariantOrDefault(config);
    LogVariant(config);
    ABTestEvents::OnConfigLoaded.Raise(_currentVariant);
}

// Only the easy variants can be asked for: 0 means that nothing was chosen.
GameDifficultyVariant ABTestManager::VariantOrDefault(int value) const {
    const auto variant = static_cast<GameDifficultyVariant>(value);
    return variant >= GameDifficultyVariant::Easy1 && variant <= GameDifficultyVariant::Easy3 ? variant : _default;
}

// Logs the variant in force beside the raw number, which shows when a number was turned down.
void ABTestManager::LogVariant(int value) const {
    CustomLogger::Log(*this, Format("{0} : {1} : {2}", ABTestKey::Variant, EnumName(_currentVariant), value));
}

}  // namespace Managers
