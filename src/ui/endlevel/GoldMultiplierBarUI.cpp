/*
 * Runs the meter that multiplies a reward. OnShowReward starts the pointer, and Evaluate turns
 * each of its positions into _product. A video stops the pointer, so the last product stands until
 * AdCompleted announces it, while a failed video starts the swing afresh. _collected is shared by
 * the endings: the first completion or refusal settles the reward, and the next OnShowReward opens
 * it again.
 */
#include "ui/endlevel/GoldMultiplierBarUI.h"

#include "core/events/UIEvents.h"
#include "engine/base/Format.h"
#include "engine/tween/Tween.h"

namespace UI {

using namespace Engine;
using Events::UIEvents;

namespace {

constexpr float kClaimShrinkSeconds = 0.3f;

}  // namespace

void GoldMultiplierBarUI::OnEnable() {
    Listen(UIEvents::onShowReward, &GoldMultiplierBarUI::OnShowReward);
    Listen(UIEvents::onNextLevelClicked, &GoldMultiplierBarUI::OnNextScreen);
}

void GoldMultiplierBarUI::OnShowReward(int reward) {
    _collected = false;
    isEnoughText->text = Format("{0} IS ENOUGH", reward);
    // Must be set before StartMeter, which works out a product from it at once.
    _originalReward = reward;
    StartMeter();
    skipRewardButton->Show();
}

void GoldMultiplierBarUI::OnNextScreen() {
    StopMeter();
    barCanvasGroup->alpha = 0;
    pointer->Owner().SetActive(false);
}

void GoldMultiplierBarUI::AdStarted() {
    StopMeter();
    skipRewardButton->Hide();
}

void GoldMultiplierBarUI::AdCompleted() {
    if (std::exchange(_collected, true)) return;
    // The fraction is dropped: 25 gold at 1.5 makes 37.5 and pays 37. GoldUI takes this as the
    // whole reward, not as an addition to it.
    UIEvents::GoldValueChanged(RoundToInt(std::trunc(_product)));
    isEnoughText->SetEnabled(false);
    StopMeter();
}

void GoldMultiplierBarUI::AdFailed() {
    // A failure reported after the reward was settled must not reopen the offer.
    if (_collected) return;
    StartMeter();
    skipRewardButton->Show();
}

void GoldMultiplierBarUI::AdOfferSkipped() {
    if (std::exchange(_collected, true)) return;
    StopMeter();
    // No sum is sent, so GoldUI pays the plain reward that it already holds.
    UIEvents::GoldCollectStarted();
}

void GoldMultiplierBarUI::StartMeter() {
    Tweens::Kill(*pointer);
    Tweens::Kill(multiplyRewardButton->Owner());  // a video that fails at once finds the button still shrinking
    multiplyRewardButton->Owner().SetLocalScale(kOne);
    multiplyRewardButton->SetEnabled(true);
    MovePointer(_pointerOriginalPosX);
    // The count is made on the pointer, which is how the Kill calls here and in StopMeter find it.
    Tweens::Count(
        *pointer, _pointerOriginalPosX, -_pointerOriginalPosX, [this](float x) { MovePointer(x); }, pointerAnimation)
        .Loops(kForever, LoopType::Yoyo)
        .OwnedBy(*this);
}

void GoldMultiplierBarUI::StopMeter() {
    Tweens::Kill(*pointer);
    multiplyRewardButton->SetEnabled(false);
    Tweens::Scale(multiplyRewardButton->Owner(), kZero, kClaimShrinkSeconds);
}

void GoldMultiplierBarUI::MovePointer(float anchorX) {
    pointer->SetAnchoredPosition({anchorX, pointer->AnchoredPosition().y});
    Evaluate(anchorX);
}

void GoldMultiplierBarUI::Evaluate(float anchorX) {
    // A position outside all ranges leaves the earlier product and labels standing.
    for (const auto& [multiplier, range] : multipliers) {
        if (anchorX < range.x || anchorX >= range.y) continue;
        _product = multiplier * static_cast<float>(_originalReward);
        multiplierText->text = Format("CLAIM x{0}", multiplier);
        productText->text = Format("+{0}", _product);
    }
}

}  // namespace UI
