/*
 * Carries a won level's reward from its calculation to the balance. SetReward fills goldCount, and
 * OnLevelCompleted announces it, so the reward has to be set first. The answer is either a new
 * sum, through OnChangeReward, or a plain start signal, and both lead to GoldCollection. That
 * splits goldCount into coins, and each coin adds its own share to CurrencyManager when it lands.
 */
#include "ui/endlevel/GoldUI.h"

#include <algorithm>
#include <utility>

#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/CurrencyManager.h"
#include "core/utilities/CustomLogger.h"
#include "core/utilities/MathHelper.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/tween/Tween.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using Events::UIEvents;

namespace {

constexpr float kLandedCoinScale = 0.7f;
constexpr float kLongestStream = 2.5f;  // seconds
constexpr float kLandingMargin = 0.2f;  // seconds
constexpr double kLargestReward = 2e9;  // still an int after rounding

}  // namespace

void GoldCollectUI::MoveTo(const Object& target, int gold) {
    // The move and the shrinking run together, and the gold is paid when the sequence completes,
    // not when the coin sets off.
    Sequence(Owner())
        .Append(Tweens::Move(Owner(), target.Position(), fly))
        .Join(Tweens::Scale(Owner(), Vec3(kLandedCoinScale), fly).Eased(Ease::Linear))
        .OnComplete(*this, [this, gold] { AddTotalGold(gold); });
}

void GoldCollectUI::AddTotalGold(int addGold) {
    Managers::CurrencyManager::Instance()->AddGold(addGold);
    Owner().SetActive(false);
}

void GoldUI::OnEnable() {
    Listen(UIEvents::onSetReward, &GoldUI::SetReward);
    Listen(Events::LevelEvents::onLevelCompleted, &GoldUI::OnLevelCompleted);
    Listen(UIEvents::onGoldValueChanged, &GoldUI::OnChangeReward);
    Listen(UIEvents::onGoldCollectStarted, &GoldUI::StartGoldCollection);
}

void GoldUI::SetReward(int remainingSoldier) {
    const double level = CurrentLevel();
    // With goldReward 10, increasePerLevel 2 and level 5, each ally is worth 20, so 7 allies give
    // 140 before RoundUpInt. Without settings the reward is 0.
    const double perAlly = devSettings ? devSettings->goldReward + level * devSettings->increasePerLevel : 0;
    goldCount = Utilities::MathHelper::RoundUpInt(
        static_cast<int>(std::clamp(remainingSoldier * perAlly, 0.0, kLargestReward)));
    SetLevelGoldText(goldCount);
    alliesSaved->text = Format("ALLIES SAVED: {0}", remainingSoldier);
}

void GoldUI::OnLevelCompleted() { UIEvents::ShowReward(goldCount); }

void GoldUI::OnChangeReward(int reward) {
    constexpr Vec3 kPunch{0.15f, 0.15f, 1};
    constexpr float kPunchSeconds = 1;
    constexpr int kVibrato = 3;
    constexpr float kElasticity = 0.3f;
    goldCount = reward;
    SetLevelGoldText(reward);
    // Collection waits for the punch to end, so the new sum is seen before it starts to count
    // down.
    Tweens::PunchScale(levelGold->Owner(), kPunch, kPunchSeconds, kVibrato, kElasticity)
        .OnComplete(*this, &GoldUI::StartGoldCollection);
}

void GoldUI::SetLevelGoldText(int gold) { levelGold->text = Format("+{0}", gold); }

Routine GoldUI::GoldCollection() {
    const GoldCollectUI* coin = goldCollectPrefab ? goldCollectPrefab.Prototype().Get<GoldCollectUI>() : nullptr;
    if (!coin) {
        // With no coin to carry it the reward is paid in one sum, and the screens go on as after the stream.
        CustomLogger::LogError(*this, "The reward cannot be paid without a coin template");
        // This empties goldCount, so the loop below is skipped and just the closing margin is
        // waited out.
        PayAtOnce();
    }
    const float flight = coin ? coin->fly.duration + coin->fly.delay : 0;

    const double goldSeconds = static_cast<double>(collectionDelay) * goldCount;
    // Asks whether the stream would outlast the limit, without dividing by goldReduction, which
    // may be zero. At 0.5 seconds a coin, 1000 gold in coins of 50 would take 10 seconds; 500 /
    // 2.5 raises the coin to 200, which makes 5 coins in 2.5 seconds.
    if (goldSeconds > static_cast<double>(kLongestStream) * goldReduction) {
        goldReduction = static_cast<int>(goldSeconds / kLongestStream);
    }
    while (goldCount > 0) {
        // At least 1, so that the loop ends even if goldReduction is zero, and at most what is
        // left: 120 gold in coins of 50 goes out as 50, 50 and 20.
        CollectGoldFly(std::clamp(goldReduction, 1, goldCount));
        Utilities::SoundGroupUtility::Play(coinCollectSFX);
        co_await Seconds(collectionDelay);
    }
    // Gives the last coin time to land and pay before the screens are told that collection is
    // complete.
    co_await Seconds(flight + kLandingMargin);

    UIEvents::GoldCollectCompleted();
    UIEvents::TroopUnlockShow();
}

void GoldUI::PayAtOnce() {
    const int gold = std::exchange(goldCount, 0);
    SetLevelGoldText(goldCount);
    if (gold > 0) Managers::CurrencyManager::Instance()->AddGold(gold);
}

void GoldUI::CollectGoldFly(int gold) {
    // Taken off at launch, so gold in flight is counted in its coin and no longer here.
    goldCount -= gold;
    SetLevelGoldText(goldCount);
    Object& coin = Instantiate(goldCollectPrefab, &Owner());
    coin.SetPosition(levelImage->Owner().Position());
    coin.Get<GoldCollectUI>()->MoveTo(totalImage->Owner(), gold);
}

}  // namespace UI
