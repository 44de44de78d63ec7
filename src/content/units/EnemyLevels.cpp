#include "content/units/EnemyLevels.h"

#include "battle/units/RedTroopSupport.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace Engine;

void AddEnemyLevels(Object& unit) {
    auto& support = unit.Add<Soldiers::RedTroopSupport>();
    support.troopLevelSettings = LoadAsset<DevSettings::RedTroopLevelSettings>("DevSettings/RedTroopLevelSettings");
    support.vehicleLevel = 1;  // should the table have a gap: level 0 is the wreck
}

}  // namespace Content
