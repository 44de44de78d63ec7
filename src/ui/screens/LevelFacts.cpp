/*
 * Answers questions about the current level from the managers' instances, with a default for a
 * manager that is absent: level 1, no tutorial, a defense mission.
 */
#include "ui/screens/LevelFacts.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/data/DataManager.h"
#include "core/managers/TutorialManager.h"

namespace UI {

using namespace Engine;

int CurrentLevel() {
    const auto* data = Managers::Data::DataManager::Instance();
    return data ? data->Progress().LevelCount() : 1;
}

bool IsTutorialLevel() {
    const auto* tutorial = Managers::TutorialManager::Instance();
    return tutorial && tutorial->IsDefaultTutorial();
}

Enums::MissionType CurrentMission() {
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    return battle ? battle->MissionType() : Enums::MissionType::Defense;
}

Duration IntroDuration() {
    constexpr float kFlyInSeconds = 2.4f;  // the first level has no fly-in
    // Level 1 gives 0 seconds and level 2 gives 2.4. With no data manager the level counts as 1,
    // so the result is 0 as well.
    return Seconds(CurrentLevel() < 2 ? 0 : kFlyInSeconds);
}

}  // namespace UI
