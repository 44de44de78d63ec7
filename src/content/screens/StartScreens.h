#pragma once

#include "engine/scene/Object.h"
#include "ui/tutorial/TutorialPanels.h"

namespace Content {

// What a level shows until the player starts it.

// The tap-to-start screen with the theme's progress bar.
void AddStartScreen(Engine::Object& canvas);

// The first level's lesson, and the panels and the hand that wait unused beside it.
void AddTutorials(Engine::Object& canvas);

// Those unused panels, one by one. Each parent covers the screen.
UI::TutorialUIWeapon& AddWeaponLesson(Engine::Object& parent);
UI::TutorialUICameraMovement& AddAimLesson(Engine::Object& parent);
UI::TutorialUIZoom& AddZoomLesson(Engine::Object& parent);
UI::TutorialUITargetLock& AddTargetLockLesson(Engine::Object& parent);

// A speech bubble in the world.
void AddCallForHelp(Engine::Object& sceneRoot, Engine::Vec3 squad);

}  // namespace Content
