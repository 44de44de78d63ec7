/*
 * Sets up a level's canvas in its first frame and offers helpers to switch groups and the troop
 * markers.
 */
#include "ui/screens/UIManager.h"

#include "core/managers/TutorialManager.h"
#include "engine/ui/SafeArea.h"
#include "ui/screens/Fades.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;

void UIManager::EnableTroopLocator() {
    // Activating the object enables the handler, which only then listens for spawns and deaths.
    if (troopLocator) troopLocator->Owner().SetActive(true);
}

void UIManager::SetGroup(CanvasGroup& group, bool visible, bool tween) {
    constexpr float kFadeSeconds = 0.18f;
    // The fade takes 0.18 seconds, but input switches at once on either path.
    if (tween) return SwitchGroup(&group, visible, kFadeSeconds);
    group.SetTakesInput(visible);
    group.alpha = visible ? 1 : 0;
}

void UIManager::OnStart() {
    missionType = CurrentMission();
    if (tapToStart) tapToStart->SetActive(!Managers::TutorialManager::Instance());
    SafeArea::Simulate(SimulatedDevice::NotchedPhone);
}

}  // namespace UI
