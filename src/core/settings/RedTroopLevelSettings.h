#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace DevSettings {

// Both ends are included.
struct Range {
    int min = 0;
    int max = 0;

    void Describe(Engine::Fields& fields);
};

// In the levels of `levelRange`, an enemy's upgrade level is drawn from `randomTroopLevel`.
struct TroopLevel {
    Range levelRange;
    Range randomTroopLevel;

    void Describe(Engine::Fields& fields);
};

struct RedTroopLevelSettings {
    std::vector<TroopLevel> troopLevels;  // of several that match, the last holds

    void Describe(Engine::Fields& fields);
};

}  // namespace DevSettings
