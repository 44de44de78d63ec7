/*
 * Drives the game from debug panels whose canvases are shown and hidden by game events. Entered
 * text passes through ParseWholeNumber to OnNumber, where a panel acts on it. The level selector
 * shows during a level, the other two from scene load until a level starts.
 */
#include "core/debug/DebugPanels.h"

#include <sstream>

#include "core/events/DebugEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/level/LevelManager.h"
#include "core/managers/CurrencyManager.h"
#include "engine/base/Application.h"
#include "engine/ui/Canvas.h"
#include "services/sdk/ABTestEvents.h"

namespace Utilities::Debug {

using Events::LevelEvents;
using Events::ProgressionEvents;

// Spaces around the number are allowed: " 12 " gives 12. "12a", "3.5", empty text and a number too
// large for int give nullopt, since the second read must find nothing left.
std::optional<int> ParseWholeNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    char rest = 0;
    return stream >> number && !(stream >> rest) ? std::optional(number) : std::nullopt;
}

void DebugPanel::OnEnter(const std::string& text) {
    if (const std::optional<int> number = ParseWholeNumber(text)) OnNumber(*number);
}

void DebugPanel::SwitchOn(Engine::Event<>& event, bool shown) {
    // In other builds no listener is added, so these events leave the canvas alone.
    if (Engine::Application().debugBuild) Listen(event, [this, shown] { SetShown(shown); });
}

void DebugPanel::SetShown(bool shown) { Owner().Get<Engine::Canvas>()->SetEnabled(shown); }

void LevelSelector::OnEnable() {
    ShowOn(LevelEvents::onLevelStarted);
    HideOn(LevelEvents::onLevelFailed);
    HideOn(LevelEvents::onLevelCompleted);
}

void LevelSelector::Select(int levelNumber) const { Events::DebugEvents::OnDebugSkiplevel(levelNumber); }

void DebugAddCoins::OnEnable() {
    ShowOn(ProgressionEvents::onSceneLoaded);
    HideOn(LevelEvents::onLevelStarted);
}

void DebugAddCoins::AddCoins(int amount) const { Managers::CurrencyManager::Instance()->AddGold(amount); }

void DebugChangeVariant::OnEnable() {
    ShowOn(ProgressionEvents::onSceneLoaded);
    HideOn(LevelEvents::onLevelStarted);
}

void DebugChangeVariant::OnNumber(int number) {
    // Raised before the retry, so the new variant is announced first.
    Managers::ABTestEvents::OnDebugChangeVariant.Raise(number);
    Managers::Level::LevelManager::Instance()->Retry();
}

}  // namespace Utilities::Debug
