#pragma once

#include "engine/assets/Fields.h"

namespace Settings {

// Bounds that keep the game's whole-number arithmetic, such as a step times a level, well inside an int.
inline constexpr Engine::Rule kAmount{.min = 0, .max = 1'000'000};  // gold, damage or health
inline constexpr Engine::Rule kUpgradeLevel{.min = 1, .max = 1000};
inline constexpr Engine::Rule kUnitCount{.min = 0, .max = 100};

// A list whose indices stand in the save. Were a bad entry left out, those after it would change owners.
inline constexpr Engine::Rule kSavedByIndex{.keepsPlaces = true};

}  // namespace Settings
