/*
 * Shows the crosshair while the player can aim and hides it for pauses, the zoom tutorial and the
 * level's end. Event listeners do all of this; only the colour is set once, at the start, from the
 * mission type.
 */
#include "ui/hud/CrosshairUI.h"

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/settings/WeaponSettings.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using namespace Events;

void CrosshairUI::OnEnable() {
    // The intro's length is read when the component is enabled, not when the level starts.
    Listen(LevelEvents::onLevelStarted, [this, delay = IntroDuration()] { After(delay, &ScreenUI::ShowScreen); });
    Listen(LevelEvents::onLevelCompleted, &ScreenUI::HideScreen);
    Listen(LevelEvents::onLevelFailed, &ScreenUI::HideScreen);
    Listen(UIEvents::onEnableSpecialAim, &CrosshairUI::EnableSpecialAim);
    Listen(UIEvents::onPause, &ScreenUI::HideScreen);
    Listen(UIEvents::onUnpause, &ScreenUI::ShowScreen);
    Listen(UIEvents::onZoomTutorialShow, &ScreenUI::HideScreen);
    Listen(UIEvents::onZoomTutorialHide, &ScreenUI::ShowScreen);
    Listen(UIEvents::onEquipCrosshair, &CrosshairUI::OnEquipCrosshair);
    // The failed level hid the crosshair, and a revive continues that same level.
    Listen(BattleEvents::onReviveBlueSoldiers, &ScreenUI::ShowScreen);
}

void CrosshairUI::OnStart() {
    ScreenUI::OnStart();
    SetCrosshairColor();
}

void CrosshairUI::SetCrosshairColor() {
    crosshair->color = CurrentMission() == Enums::MissionType::Night ? nightColor : normalColor;
}

void CrosshairUI::OnEquipCrosshair(const Settings::Crosshair& item) {
    // With `changeCrosshair` off, the image keeps its own sprite.
    if (changeCrosshair) crosshair->sprite = item.sprite;
}

}  // namespace UI
