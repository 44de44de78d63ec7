#pragma once

#include <vector>

#include "core/settings/TroopSettings.h"
#include "engine/scene/Component.h"

namespace Soldiers {
class BlueSoldier;
}

namespace Player::Weapons {

// The troop-support level that the player buys, and the health and damage that it gives each ally once a level.
class SoldierSupport : public Engine::Component {
public:
    Engine::Asset<Settings::TroopSettings> settings;  // loaded by its path if left empty

    int Level() const { return _level; }
    int MaxLevel() const { return Rules().maxLevel; }
    bool ReachedMaxLevel() const { return _level >= MaxLevel(); }
    int Cost() const;  // gold, for the next level

    // The whole bonus at the present level.
    int ArmorUpgrade() const;
    int DamageUpgrade() const;

    // Both save the level, which stops at the maximum. The caller takes the gold.
    void Upgrade();
    void UpgradeTo(int level);

    // Saves level 1; the level in use stays as it is.
    void ResetLevel();

private:
    void OnCreate() override;
    void OnEnable() override;

    const Settings::TroopUpgrade& Rules() const { return settings->troopUpgrade; }
    void Init();
    void ApplyToBlueSoldiers();

    int _level = 1;
    std::vector<Engine::Ref<Soldiers::BlueSoldier>> _blueSoldiers;  // those that have had their bonus
};

}  // namespace Player::Weapons
