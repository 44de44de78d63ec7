#include "ui/endlevel/TroopUnlockUIButtonGroup.h"

#include "engine/tween/Tween.h"

namespace UI {

using namespace Engine;

void TroopUnlockUIButtonGroup::Init(bool shown, Callback adCompleted, Callback adOfferSkipped) {
    _adCompleted = std::move(adCompleted);
    _adOfferSkipped = std::move(adOfferSkipped);
    if (shown) {
        Show();
    } else {
        Hide();
    }
}

void TroopUnlockUIButtonGroup::Show() {
    ShowScreen();
    ShowButton();
    skipOfferButton->Show();
}

void TroopUnlockUIButtonGroup::Hide() {
    _adCompleted = _adOfferSkipped = nullptr;
    HideScreen();
}

void TroopUnlockUIButtonGroup::AdStarted() {
    skipOfferButton->Hide();
    HideButton();
}

void TroopUnlockUIButtonGroup::AdCompleted() {
    if (_adCompleted) _adCompleted();
}

void TroopUnlockUIButtonGroup::AdFailed() {
    ShowButton();
    skipOfferButton->Show();
}

void TroopUnlockUIButtonGroup::AdOfferSkipped() {
    if (_adOfferSkipped) _adOfferSkipped();
}

// A button on its way out takes no more taps: one more video would be paid on top of a bar that is still filling.
void TroopUnlockUIButtonGroup::ScaleButton(float from, float to, TweenTiming timing) {
    Object& object = rewardedAdsButton->Owner();
    if (auto* button = object.Get<Button>()) button->SetEnabled(to > 0);
    Tweens::Kill(object);
    object.SetLocalScale(Vec3(from));
    Tweens::Scale(object, Vec3(to), timing);
}

}  // namespace UI
