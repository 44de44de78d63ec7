#pragma once

#include <string>
#include <utility>
#include <vector>

// The most that check-content lets a level and the tuning files ask of the game: every limit of LevelLimits.h, and each
// tuning value that bears on the cost of a battle at the costlier end of its range. The benchmark WorstAccepted plays
// it, and a test keeps it accepted, so that it follows the limits wherever they go.
namespace Tools::WorstAccepted {

// The level is played in place of the first level of the first theme, at a level whose band of special enemies brings
// the most to each batch of infantry.
inline constexpr const char* kScene = "Farm1";
inline constexpr int kLevel = 31;

// Asset paths, each with the text that stands in for the delivered file.
std::vector<std::pair<std::string, std::string>> Files();

}  // namespace Tools::WorstAccepted
