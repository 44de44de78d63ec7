/*
 * Sells levels for gold or for a video and shows the outcome. Init reads the level and its maximum
 * from the weapon or the soldier, and the texts, the header and the choice of button all follow
 * from these two numbers. Upgrade and OnBoostLevel therefore change the owner's level first, call
 * Init again and only then show the rising text. Gold events run SetButton on their own, so the
 * offer follows the balance without a new level.
 */
#include "ui/weaponbuttons/WeaponButtonUpgradeUI.h"

#include <algorithm>

#include "core/data/DataUtility.h"
#include "core/events/CurrencyEvents.h"
#include "core/managers/CurrencyManager.h"
#include "core/utilities/CustomLogger.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/tween/Tween.h"
#include "player/troops/SoldierSupport.h"
#include "player/weapons/Weapon.h"
#include "providers/Providers.h"
#include "services/ads/AdEvents.h"
#include "ui/weaponbuttons/WeaponHeaderUI.h"

namespace UI::WeaponUI {

using namespace Engine;
using Managers::CurrencyManager;

namespace {

constexpr Vec3 kLevelPunch{0.15f, 0.15f, 0};
constexpr float kLevelPunchSeconds = 0.3f;
constexpr float kSecondsBeforeTextFades = 1;
constexpr float kFadeShortening = 0.2f;  // seconds by which a text's fade is shorter than its rise

// What the text claims for a step too small to read well.
constexpr int kShownForSmallDamage = 5;
constexpr float kShownForSmallFireRate = 2;

}  // namespace

// Remembers how the label looks and where it rests, then makes it transparent. It must run once
// only: a second call would save the transparent colour, and the text would never be seen again.
void WeaponButtonUpgradeUI::RisingText::Take(Label& text) {
    label = text;
    restPosition = text.Owner().LocalPosition();
    color = std::exchange(text.color, kClear);
}

void WeaponButtonUpgradeUI::OnCreate() {
    if (IsWeapon()) {
        _weapon = Owner().GetInParent<Player::Weapons::Weapon>();
    } else {
        _soldier = Owner().GetInParent<Player::Weapons::SoldierSupport>();
    }
    _upgradeDetail.Take(*upgradeDetailText);
    _notEnoughFunds.Take(*notEnoughFundsText);
}

void WeaponButtonUpgradeUI::OnEnable() {
    Listen(Events::CurrencyEvents::onAddGold, &WeaponButtonUpgradeUI::OnGoldChanged);
    Listen(Events::CurrencyEvents::onSpendGold, &WeaponButtonUpgradeUI::OnGoldChanged);
    Listen(Ads::AdEvents::onUpgradeUIRV, &WeaponButtonUpgradeUI::AdTriggered);
}

void WeaponButtonUpgradeUI::OnStart() {
    header->Show();
    // A soldier's button fills itself in here, while a weapon's stays as it is until Init is
    // called on it.
    if (_soldier) Init();
}

void WeaponButtonUpgradeUI::Init(const Sprite& icon) {
    iconImage->sprite = icon;
    Init();
}

void WeaponButtonUpgradeUI::Init() {
    // Both levels are read before anything else, because the price text, the buttons and the
    // header depend on ReachedMaxLevel.
    _level = IsWeapon() ? _weapon->CurrentWeapon().CurrentLevel() : _soldier->Level();
    _maxLevel = IsWeapon() ? _weapon->CurrentWeapon().MaxLevel() : _soldier->MaxLevel();
    UpdateTexts();
    SetButton();

    // The header comes back when a finished weapon is swapped for one that can still grow.
    header->Owner().SetActive(!ReachedMaxLevel());
    if (!ReachedMaxLevel()) header->Show();
}

void WeaponButtonUpgradeUI::PlaySoundEffects() const { Utilities::SoundGroupUtility::Play(buttonSFX); }

// --- For gold

void WeaponButtonUpgradeUI::Upgrade() {
    if (ReachedMaxLevel()) return;
    // Lives until the method returns, so that the payment and the level it buys fall into one
    // batch.
    const auto batch = Utilities::DataUtility::SaveAsOne();
    // The price is that of the present level, so it has to be paid before the upgrade moves it on.
    if (!CurrencyManager::Instance()->TrySpend(Price())) {
        ShowNotEnoughFundsText();
        return;
    }
    if (IsWeapon()) {
        _weapon->Upgrade();
    } else {
        _soldier->Upgrade();
    }
    Init();
    ShowUpgradeDetailsText(1);
}

int WeaponButtonUpgradeUI::Price() const { return IsWeapon() ? _weapon->CurrentValue() : _soldier->Cost(); }

// --- For a video

void WeaponButtonUpgradeUI::AdStarted() { boostLevelBtn->Owner().SetActive(false); }

// The offer comes back, and the failed video does not count towards the limit.
void WeaponButtonUpgradeUI::AdFailed() { EnableBoostLevel(); }

void WeaponButtonUpgradeUI::AdCompleted() {
    if (!ReachedMaxLevel()) {
        Ads::AdEvents::UpgradeUIRV();
        OnBoostLevel();
        // Counted after the boost, so the SetButton inside Init still judges by the old count. The
        // test below has the last word: with a limit of 1, the first video brings the buy button
        // back.
        ++_rvCount;
    }
    if (_rvCount >= rvCountLimitPerLevel) {
        DisableBoostLevel();
    } else {
        EnableBoostLevel();
    }
}

// The event is shared, so a video watched at one button reaches the others too. Only those already
// at their maximum react.
void WeaponButtonUpgradeUI::AdTriggered() {
    if (ReachedMaxLevel()) DisableAllButtons();
}

void WeaponButtonUpgradeUI::OnBoostLevel() {
    // The boost stops at the maximum: from level 8 of 10 with a boost of 5, newLevel is 10 and the
    // text speaks of 2 levels. The difference is never shown as less than 1.
    const int newLevel = std::min(_level + boostLevel, _maxLevel);
    const int levelDifference = std::max(newLevel - _level, 1);
    CustomLogger::Log(*this, Format("Boost to {0}", newLevel));
    if (IsWeapon()) {
        _weapon->UpgradeTo(newLevel);
    } else {
        _soldier->UpgradeTo(newLevel);
    }
    Init();
    ShowUpgradeDetailsText(levelDifference);
}

// --- What it shows

void WeaponButtonUpgradeUI::UpdateTexts() {
    if (ReachedMaxLevel()) header->Hide(0);
    amountText->text = std::to_string(Price());
    levelText->text = ReachedMaxLevel() ? "MAX" : Format("LVL\n{0}", _level);
    boostLevelText->text = Format("Lvl\n+{0}", boostLevel);

    Object& level = levelText->Owner();
    Tweens::Kill(level);
    // A punch interrupted by the next upgrade would leave the label scaled, so it starts from full
    // size each time.
    level.SetLocalScale(kOne);
    Tweens::PunchScale(level, kLevelPunch, kLevelPunchSeconds);
}

// With a price of 100, a balance of 100 shows the buy button and 99 leads to the video offer. Once
// the video limit is reached the buy button stays even when gold is short, and a click on it then
// brings up the text about missing funds.
void WeaponButtonUpgradeUI::SetButton() {
    // This only looks at the balance. CanSpend would announce a refused purchase, which the player hears.
    if (ReachedMaxLevel() || CurrencyManager::Instance()->TotalGold() >= Price() || _rvCount >= rvCountLimitPerLevel) {
        DisableBoostLevel();
    } else {
        ToggleRVButton();
    }
}

// Without a video ready the buy button is shown, so an unfinished weapon is not left without a
// button.
void WeaponButtonUpgradeUI::ToggleRVButton() {
    if (Providers::Current().ads.IsRewardedVideoAvailable()) {
        EnableBoostLevel();
    } else {
        DisableBoostLevel();
    }
}

void WeaponButtonUpgradeUI::ShowButtons(bool buy, bool boost) {
    buyButton->SetActive(buy);
    buyUpgradeButton->interactable = buy;
    boostLevelBtn->Owner().SetActive(boost);
}

void WeaponButtonUpgradeUI::ShowUpgradeDetailsText(int levels) {
    // Rise comes first because it kills the tweens of the text's object, which would include the
    // scaling started below.
    Rise(_upgradeDetail);
    Object& text = upgradeDetailText->Owner();
    text.SetLocalScale(kZero);
    Tweens::Scale(text, kOne, {upgradeDetailAnimation.duration / 2, upgradeDetailAnimation.delay / 2, Ease::OutBack});
    upgradeDetailText->text = Details(levels);
    PlaySoundEffects();
}

// A text still on its way is stopped and put back to its saved colour and place, so quick clicks
// restart it instead of pushing it ever higher.
void WeaponButtonUpgradeUI::Rise(const RisingText& text) const {
    Label& label = *text.label;
    Tweens::Kill(label);
    Tweens::Kill(label.Owner());
    label.color = text.color;
    label.Owner().SetLocalPosition(text.restPosition);

    const TweenTiming& timing = upgradeDetailAnimation;
    // The fade starts a second after the rise does. With a duration of 1.5 s and no delay, the
    // text rises until 1.5 s and fades from 1 s to 2.3 s, so the duration has to exceed
    // kFadeShortening.
    Tweens::To(label, label.color.a, 0, timing.duration - kFadeShortening)
        .Delay(timing.delay + kSecondsBeforeTextFades);
    Tweens::LocalMoveY(label.Owner(), text.restPosition.y + upgradeDetailMoveUpValue, timing);
}

// Multiplies the gain of one level by the number of levels, with a line for each stat that the
// settings switch on. Three levels of 0.25 fire rate make 0.75, which is below 1 and is shown as
// 2. For a soldier the smallest number shown is 1.
std::string WeaponButtonUpgradeUI::Details(int levels) const {
    std::string text;
    if (IsWeapon()) {
        const Player::Weapons::WeaponUpgrade& step = _weapon->Stats().upgrade;
        const int damage = levels * step.damagePerUpgrade;
        const float fireRate = static_cast<float>(levels) * step.fireRatePerUpgrade;
        if (step.damage) text += Format("Damage +{0}\n", damage < 1 ? kShownForSmallDamage : damage);
        if (step.fireRate) text += Format("Fire Rate +{0}\n", fireRate < 1 ? kShownForSmallFireRate : fireRate);
    } else {
        const Settings::TroopUpgrade& step = _soldier->settings->troopUpgrade;
        if (step.armor) text += Format("Armor +{0}\n", std::max(levels * step.addedArmorPerUpgrade, 1));
        if (step.damage) text += Format("Damage +{0}\n", std::max(levels * step.addedDamagePerUpgrade, 1));
    }
    return text;
}

}  // namespace UI::WeaponUI
