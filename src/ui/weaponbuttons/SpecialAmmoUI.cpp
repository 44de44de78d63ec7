/*
 * Showing the offer starts a linear countdown beside the ads button; when it completes, the free
 * button takes their place, and clicking that grants the ammunition and restarts the countdown.
 */
#include "ui/weaponbuttons/SpecialAmmoUI.h"

#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Format.h"

namespace UI::WeaponUI {

using namespace Engine;

void SpecialAmmoUI::SwitchToSpecialWeapon() {
    Events::PlayerEvents::SwitchToSpecialWeapon();
    ResetTimer();
}

void SpecialAmmoUI::OnCreate() {
    _canvasGroup = Owner().Get<CanvasGroup>();
    _timerTMP = timer->GetInChildren<Label>();
}

void SpecialAmmoUI::OnEnable() {
    Hide();
    Listen(freeButton->onClick, &SpecialAmmoUI::SwitchToSpecialWeapon);
    Listen(Events::UIEvents::onShowSpecialAmmo, &SpecialAmmoUI::Show);
}

void SpecialAmmoUI::Show() {
    if (!devSettings || !devSettings->enableSpecialAmmoUI) return;
    ResetTimer();
    SetVisible(true);
}

void SpecialAmmoUI::SetVisible(bool visible) {
    if (!_canvasGroup) return;
    // Hidden by transparency rather than by deactivation, so the component stays enabled and still
    // hears the next show event.
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->SetTakesInput(visible);
}

void SpecialAmmoUI::ResetTimer() {
    const float seconds = devSettings->specialAmmoTimer;
    ShowPlay();
    WriteTime(seconds);
    // A countdown left running would go on writing the label and bring out the free button early.
    _tween.Kill();
    _tween = Tweens::Count(*this, seconds, 0, [this](float left) { WriteTime(left); }, {seconds, Ease::Linear})
                 .OnComplete(*this, &SpecialAmmoUI::ShowFree);
}

void SpecialAmmoUI::WriteTime(float secondsLeft) {
    // The fraction is cut off: 75.9 seconds becomes 75 and reads "1:15".
    const int whole = static_cast<int>(secondsLeft);
    _timerTMP->text = Format("{0}:{1:02}", whole / 60, whole % 60);
}

void SpecialAmmoUI::SetFree(bool free) {
    freeButton->Owner().SetActive(free);
    adsButton->Owner().SetActive(!free);
    timer->SetActive(!free);
}

}  // namespace UI::WeaponUI
