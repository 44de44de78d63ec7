/*
 * Runs the fades that the screens share. Showing and hiding both end in SetCanvasGroup, which
 * replaces any running fade and ties input to its start or end.
 */
#include "ui/screens/ScreenUI.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace UI::Core {

using namespace Engine;

void ScreenUI::OnCreate() {
    _canvas = Owner().Get<Canvas>();
    _canvasGroup = Owner().Get<Engine::CanvasGroup>();
}

void ScreenUI::OnStart() {
    if (_canvas) _canvas->SetEnabled(!disableCanvas);
    if (!startHidden) return;

    // Looks again for a group that was not there at creation.
    if (!_canvasGroup) _canvasGroup = Owner().Get<Engine::CanvasGroup>();
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0;
    SetInteractable(false);
}

void ScreenUI::FadeIn(Callback onStart, Callback onComplete) {
    SetCanvasGroup(true, show, std::move(onStart), std::move(onComplete));
}

void ScreenUI::FadeOut(Callback onStart, Callback onComplete) {
    SetCanvasGroup(false, hide, std::move(onStart), std::move(onComplete));
}

void ScreenUI::SetCanvasGroup(bool visible, TweenTiming timing, Callback onStart, Callback onComplete) {
    if (!_canvasGroup) return;
    Tweens::Kill(*_canvasGroup);
    // Starts from the present alpha, so a show that interrupts a hide at 0.4 rises from 0.4
    // without a jump. Real time lets it run while the game's time scale is 0.
    Tweens::To(*_canvasGroup, _canvasGroup->alpha, visible ? 1 : 0, timing)
        .RealTime()
        .OnStart(*this,
                 [this, visible, onStart = std::move(onStart)] {
                     if (!visible) SetInteractable(false);
                     if (onStart) onStart();
                 })
        .OnComplete([this, visible, onComplete = std::move(onComplete)] {
            if (visible) SetInteractable(true);
            if (onComplete) onComplete();
        });
}

// Callers check first that there is a group.
void ScreenUI::SetInteractable(bool on) { _canvasGroup->SetTakesInput(on && interactable); }

}  // namespace UI::Core
