/*
 * Fades a banner in and out through its canvas group and bobs it around the place saved in
 * OnCreate.
 */
#include "ui/weaponbuttons/WeaponHeaderUI.h"

#include "ui/screens/Fades.h"

namespace UI::WeaponUI {

using namespace Engine;

namespace {

constexpr float kHeaderFadeSeconds = 0.15f;
constexpr float kHeaderBobHeight = 20;

}  // namespace

void WeaponHeaderUI::OnCreate() {
    _canvasGroup = Owner().Get<CanvasGroup>();
    _originalLocalPos = Owner().LocalPosition();
}

void WeaponHeaderUI::Show() {
    if (!_canvasGroup || _isVisible) return;
    _isVisible = true;
    ComeToRest();
    FadeGroup(*_canvasGroup, 1, kHeaderFadeSeconds).OnComplete(*this, [this] {
        if (hideAfterShowing) Hide(hideDelay);
    });
    if (animate) Tweens::LocalMoveY(Owner(), kHeaderBobHeight, tween).Relative().Loops(kForever, LoopType::Yoyo);
}

void WeaponHeaderUI::Hide(float delay) {
    if (!_canvasGroup) return;
    ComeToRest();
    // The flag falls when the fade starts, not when Hide is called, so a Show during the delay
    // does nothing.
    FadeGroup(*_canvasGroup, 0, kHeaderFadeSeconds).Delay(delay).OnStart(*this, [this] { _isVisible = false; });
}

// The bob is endless and relative, so without this reset each new one would start wherever the
// last stopped.
void WeaponHeaderUI::ComeToRest() {
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(_originalLocalPos);
}

}  // namespace UI::WeaponUI
