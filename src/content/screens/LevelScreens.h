#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The places in a level's canvas that the screens around the battle are built into.
struct LevelCanvas {
    // Covers the screen, above the battle display and below the pause menu and the curtain.
    Engine::Object& screens;

    // Three boxes of 320 by 400 in a row above the banner, seen only before the level starts. The first two lie below
    // their weapon's slot.
    Engine::Object& machineGunUpgrade;
    Engine::Object& missileUpgrade;
    Engine::Object& troopUpgrade;
};

// Adds a level's event system and its whole canvas, and the squad's call for help above the place where it stands.
void BuildLevelScreens(Engine::Object& sceneRoot, Engine::Vec3 squad = Engine::kZero);

}  // namespace Content
