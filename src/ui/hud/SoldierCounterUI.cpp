/*
 * Keeps a list of the blue soldiers alive and writes its size and its peak into the label as they
 * spawn and die. Level, pause and revive events only show or hide the screen, so the count goes on
 * while it is hidden. The panel's resting place, stored at start, is what each shake begins from.
 */
#include "ui/hud/SoldierCounterUI.h"

#include <algorithm>

#include "battle/units/BlueSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Format.h"
#include "engine/tween/Tween.h"

namespace UI {

using namespace Engine;
using namespace Events;

void SoldierCounterUI::OnEnable() {
    Listen(LevelEvents::onLevelStarted, &SoldierCounterUI::OnLevelStarted);
    Listen(LevelEvents::onLevelStarted, &ScreenUI::ShowScreen);
    Listen(LevelEvents::onLevelCompleted, &ScreenUI::HideScreen);
    Listen(LevelEvents::onLevelFailed, &ScreenUI::HideScreen);
    Listen(UIEvents::onPause, &ScreenUI::HideScreen);
    Listen(UIEvents::onUnpause, &SoldierCounterUI::Unpause);
    Listen(BattleEvents::onReviveBlueSoldiers, &ScreenUI::ShowScreen);
    Listen(BattleEvents::onSoldierSpawnEvent, &SoldierCounterUI::AddSoldier);
    Listen(BattleEvents::onSoldierDieEvent, &SoldierCounterUI::RemoveSoldier);
}

void SoldierCounterUI::OnStart() {
    ScreenUI::OnStart();
    _origPos = panel->LocalPosition();
}

void SoldierCounterUI::Unpause() {
    // An unpause before the first level start must not bring the counter up early.
    if (_onLevelStarted) ShowScreen();
}

void SoldierCounterUI::AddSoldier(Soldiers::SoldierBase& unit) {
    // Spawns of other units are ignored, and a unit announced twice is counted once.
    if (!dynamic_cast<Soldiers::BlueSoldier*>(&unit) || std::ranges::count(soldierList, Ref(unit)) > 0) return;
    soldierList.emplace_back(unit);
    // The peak never falls: after five spawns, two deaths and one more spawn the label reads 4/5.
    maxCount = std::max(maxCount, static_cast<int>(soldierList.size()));
    UpdateText();
}

void SoldierCounterUI::RemoveSoldier(Soldiers::SoldierBase& unit) {
    // Deaths are announced for other units too; one that is not listed erases nothing and causes
    // no shake.
    if (std::erase(soldierList, &unit) == 0) return;
    Shake();
    UpdateText();
}

void SoldierCounterUI::UpdateText() { counterTMP->text = Format("{0}/{1}", soldierList.size(), maxCount); }

void SoldierCounterUI::Shake() {
    Tweens::Kill(*panel);
    // A death in the middle of a shake finds the panel displaced, and without this reset the
    // offsets would add up.
    panel->SetLocalPosition(_origPos);
    Tweens::ShakePosition(*panel, {.strength = {shakeStrength, shakeStrength, 0}}, shake);
}

}  // namespace UI
