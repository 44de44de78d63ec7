/*
 * The level number is read from DataManager's progress at each call and not kept, so the answer
 * follows the progress.
 */
#include "core/managers/TutorialManager.h"

#include "core/data/DataManager.h"
#include "core/settings/PlayerControllerSettings.h"
#include "engine/assets/Assets.h"

namespace Managers {

using namespace Engine;

void TutorialManager::OnCreate() {
    // PlayerController hands back an asset that is already assigned and loads one only for an
    // empty field, so this keeps a value set beforehand.
    playerController = PlayerController();
    Singleton::OnCreate();
}

int TutorialManager::CurrentLevel() const { return Data::DataManager::Instance()->Progress().LevelCount(); }

Asset<Settings::PlayerControllerSettings> TutorialManager::PlayerController() const {
    using Settings::PlayerControllerSettings;
    return playerController ? playerController : LoadAsset<PlayerControllerSettings>(PlayerControllerSettings::kPath);
}

}  // namespace Managers
