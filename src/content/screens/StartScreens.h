#pragma once

#include "engine/scene/Object.h"

namespace Content {

// What a level shows until the player starts it.

// The tap-to-start screen with the theme's progress bar.
void AddStartScreen(Engine::Object& canvas);

// The first level's lesson, and the panels and the hand that wait unused beside it.
void AddTutorials(Engine::Object& canvas);

// A speech bubble in the world.
void AddCallForHelp(Engine::Object& sceneRoot, Engine::Vec3 squad);

}  // namespace Content
