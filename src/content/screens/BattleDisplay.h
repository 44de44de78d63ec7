#pragma once

#include "content/screens/Widgets.h"
#include "ui/indicators/TroopLocationIndicator.h"

namespace Content {

// What the player reads during a battle. Each parent covers the screen.

void AddCrosshair(Engine::Object& parent);

// An enemy arrow's size, and how much it grows at the top of its pulse, as a share of that.
inline constexpr float kEnemyArrowSize = 200;
inline constexpr float kEnemyArrowGrowth = 0.1f;

// The marker over the locked unit, and the arrows towards unseen enemy groups, which keep to that part of the safe
// area.
void AddEnemyIndicators(Engine::Object& parent, const Widgets::Place& arrowField);

// The header, the announcements and the screen between waves, during which it hides the battle's controls.
void AddWaveDisplay(Engine::Object& parent, Engine::CanvasGroup& battleControls);

void AddAllyCounter(Engine::Object& parent);

// Both of these stay dormant.
void AddShotFeedback(Engine::Object& parent);
UI::TroopLocaltionIndicatorHandler& AddTroopLocator(Engine::Object& parent);

}  // namespace Content
