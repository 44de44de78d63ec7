#pragma once

#include "engine/assets/Fields.h"

// Bounds that keep the game's whole-number arithmetic, such as a step times a level, well inside an int.
namespace Settings {

inline constexpr Engine::Rule kAmount{.min = 0, .max = 1'000'000};  // gold, damage or health
inline constexpr Engine::Rule kUpgradeLevel{.min = 1, .max = 1000};
inline constexpr Engine::Rule kUnitCount{.min = 0, .max = 100};

}  // namespace Settings
