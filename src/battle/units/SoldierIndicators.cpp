/*
 * Drives two markers above units from broadcast events. The friendly fire marker gets an event
 * that names a unit, reacts only if that is its own, jumps to full opacity and starts to fade at
 * once. The new member marker is shown by a direct call and goes off on a timer that the level
 * start sets running.
 */
#include "battle/units/SoldierIndicators.h"

#include "battle/units/SoldierBase.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Soldiers {

using namespace Engine;

void FriendlyFireIndicator::OnCreate() {
    _canvas = Owner().Get<Canvas>();
    _canvasGroup = Owner().Get<CanvasGroup>();
    _soldier = Owner().GetInParent<SoldierBase>();
}

void FriendlyFireIndicator::OnEnable() { Listen(Events::BattleEvents::onFriendlyFire, &FriendlyFireIndicator::Show); }

void FriendlyFireIndicator::OnStart() { _canvasGroup->alpha = 0; }

void FriendlyFireIndicator::Show(SoldierBase& soldier) {
    // The event names one unit but reaches each listening marker, so the markers of other units
    // drop out here.
    if (_soldier.Get() != &soldier) return;
    if (_canvas) _canvas->SetEnabled(true);
    _canvasGroup->alpha = 1;
    Hide();
}

void FriendlyFireIndicator::Hide() {
    // A fade left over from an earlier event would otherwise work on the same alpha as the new
    // one.
    Tweens::Kill(*_canvasGroup);
    Tweens::To(*_canvasGroup, _canvasGroup->alpha, 0, hide);
}

void NewMemberIndicator::OnCreate() { _canvas = Owner().Get<Canvas>(); }

void NewMemberIndicator::OnEnable() { Listen(Events::LevelEvents::onLevelStarted, &NewMemberIndicator::Hide); }

void NewMemberIndicator::Show() { _canvas->SetEnabled(true); }

void NewMemberIndicator::Hide() {
    constexpr Duration kStay = Seconds(6);
    After(kStay, [this] { _canvas->SetEnabled(false); });
}

}  // namespace Soldiers
