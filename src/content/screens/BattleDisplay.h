#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/indicators/TroopLocationIndicator.h"

namespace Content {

// What the player reads during a battle. Each parent covers the screen.

void AddCrosshair(Engine::Object& parent);

// The arrows towards unseen enemy groups, and the marker over the locked unit.
void AddEnemyIndicators(Engine::Object& parent);

// The header, the announcements and the screen between waves, during which it hides the battle's controls.
void AddWaveDisplay(Engine::Object& parent, Engine::CanvasGroup& battleControls);

void AddAllyCounter(Engine::Object& parent);

// Both of these stay dormant.
void AddShotFeedback(Engine::Object& parent);
UI::TroopLocaltionIndicatorHandler& AddTroopLocator(Engine::Object& parent);

}  // namespace Content
