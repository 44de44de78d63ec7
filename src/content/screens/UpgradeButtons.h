#pragma once

#include "content/screens/LevelScreens.h"

namespace Content {

// Fills the canvas's three upgrade boxes, and gives the level its troop support.
void BuildUpgradeButtons(const LevelCanvas& canvas);

}  // namespace Content
