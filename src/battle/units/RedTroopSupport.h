#pragma once

#include "core/settings/RedTroopLevelSettings.h"
#include "engine/scene/Component.h"

namespace Soldiers {

class SoldierBase;

// Makes an enemy as strong as the player's progress calls for: draws its level, and adds armour, damage and the look
// of that level.
class RedTroopSupport : public Engine::Component {
public:
    Engine::Asset<DevSettings::RedTroopLevelSettings> troopLevelSettings;
    int vehicleLevel = 0;  // stays as it is if no row of the table applies

private:
    void OnCreate() override;
    void OnStart() override;

    void SetVehicleLevel();
    void ArmorUpgrade() const;
    void DamageUpgrade() const;
    void ModelUpgrade() const;

    int _currentLevelNumber = 1;
    Engine::Ref<SoldierBase> _soldierBase;
};

}  // namespace Soldiers
