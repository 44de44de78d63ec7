#pragma once

#include "engine/scene/Object.h"

namespace Content {

// In a row above the banner, and seen only before the level starts. The first two belong to their weapon's slot.
struct UpgradeBoxes {
    Engine::Object& machineGun;
    Engine::Object& missile;
    Engine::Object& troops;
};

// Adds all that the player fights with: the crosshair, the weapon slots and their fire buttons, the zoom controls, the
// enemy indicators and the offer of special ammunition. Gives the empty boxes that stand there before the level starts.
UpgradeBoxes AddWeaponPanel(Engine::Object& parent);

}  // namespace Content
