/*
 * Shows a local copy of the gold balance. The copy is read from CurrencyManager once, at creation,
 * and from then on follows the load, spend and add events. Each change ends in UpdateText, which
 * rewrites the label and punches the icon.
 */
#include "ui/endlevel/GoldCounterUI.h"

#include <limits>

#include "core/events/CurrencyEvents.h"
#include "core/managers/CurrencyManager.h"
#include "engine/tween/Tween.h"

namespace UI {

using namespace Engine;

void GoldCounterUI::OnCreate() {
    _originalLocalPos = Owner().LocalPosition();
    OnLoad(Managers::CurrencyManager::Instance()->TotalGold());
}

void GoldCounterUI::OnEnable() {
    Listen(Events::CurrencyEvents::onLoadGold, &GoldCounterUI::OnLoad);
    Listen(Events::CurrencyEvents::onSpendGold, &GoldCounterUI::OnSpend);
    Listen(Events::CurrencyEvents::onAddGold, &GoldCounterUI::OnAdd);
}

void GoldCounterUI::OnLoad(int total) {
    _totalGold = total;
    UpdateText();
}

// Stops where the balance does.
void GoldCounterUI::ChangeTotal(long long change) {
    // The sum is formed in long long, so it cannot overflow before it is clamped: spending 50 from
    // 30 shows 0, and 2147483000 plus 1000 shows 2147483647.
    OnLoad(static_cast<int>(std::clamp<long long>(_totalGold + change, 0, std::numeric_limits<int>::max())));
}

void GoldCounterUI::UpdateText() {
    constexpr Vec3 kPunch{0.15f};
    constexpr float kPunchSeconds = 0.5f;
    constexpr int kVibrato = 5;
    constexpr float kElasticity = 0.5f;
    goldCounterText->text = std::to_string(_totalGold);
    Tweens::Kill(*goldIcon);
    // A punch killed halfway leaves the icon at an odd size, from which the next would start.
    goldIcon->SetLocalScale(kOne);
    Tweens::PunchScale(*goldIcon, kPunch, kPunchSeconds, kVibrato, kElasticity);
}

void GoldCounterUI::Shake() {
    if (!shakeOnNotEnoughGold) return;
    Tweens::Kill(*goldIcon);
    // Back to the place of rest first, or shakes that interrupt each other would make the icon
    // drift.
    goldIcon->SetLocalPosition(_originalLocalPos);
    Tweens::ShakePosition(*goldIcon, {.strength = {shakeForce, shakeForce, 0}}, shakeTween);
}

}  // namespace UI
