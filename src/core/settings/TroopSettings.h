#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace Settings {

struct Troop {
    Engine::Template blueSoldierPrefab;
    int count = 0;

    void Describe(Engine::Fields& fields);
};

// A special troop, earned by winning levels.
struct TroopUnlock {
    std::string name;
    Enums::TroopClass troopClass = Enums::TroopClass::Unset;
    std::vector<Engine::Template> blue;  // the allies that it brings
    Engine::Sprite iconIcon;

    bool HasMissingSoldierPrefab() const { return blue.empty(); }
    bool NoName() const { return name.empty(); }

    void Describe(Engine::Fields& fields);
};

// The troop support bought before a level. Each step counts once for every level above the first.
struct TroopUpgrade {
    int maxLevel = 20;
    int initialCost = 100;  // gold
    int addedCostPerUpgradePerUpgrade = 100;
    bool armor = false;
    int addedArmorPerUpgrade = 3;
    bool damage = false;
    int addedDamagePerUpgrade = 1;

    void Describe(Engine::Fields& fields);
};

struct TroopDebug {
    bool unlockAll = false;
    bool overrideUnlockIndex = false;
    int unlockIndexOverride = 0;
    bool overrideInterval = false;
    int intervalOverride = 1;

    void Describe(Engine::Fields& fields);
};

// The extra enemies that join each group of infantry in a band of levels, picked at random from the two lists.
struct SpecialEnemyTroops {
    int levelStart = 0;
    int levelEnd = 0;  // included
    int count = 0;
    std::vector<Engine::Template> redSoldiers;
    int countHardLevel = 0;
    std::vector<Engine::Template> soldiersHardLevel;

    void Describe(Engine::Fields& fields);
};

// The allied roster and how it grows, and the enemies that answer it.
struct TroopSettings {
    static constexpr std::string_view kPath = "DevSettings/TroopSettings";

    TroopDebug troopDebug;
    TroopUpgrade troopUpgrade;
    std::vector<Troop> troopList;                        // the allies of every level
    int unlockInterval = 5;                              // levels for each special troop
    float spawnRadius = 10;                              // metres either way
    std::vector<TroopUnlock> unlockableSoldiers;         // in unlock order; the index is saved
    std::vector<SpecialEnemyTroops> specialEnemyTroops;  // in level order

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
