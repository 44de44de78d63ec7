#pragma once

#include "content/screens/WeaponPanel.h"

namespace Content {

// Fills the three boxes, and gives the level its troop support.
void AddUpgradeButtons(const UpgradeBoxes& boxes);

}  // namespace Content
