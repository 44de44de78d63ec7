/*
 * Runs the unlock screen from the win to the next level. The level's start loads the saved step,
 * `Init()` picks the troop, and `Show()` fades in and starts the fill. Each finished fill chooses
 * the next offer, and a watched video changes `_progress` and goes through `FillUp()` again, until
 * the player claims or moves on. Every way out passes through `ProceedToNextLevel()`, which sets
 * `_left`, and late video results or delayed claims check that flag before they touch progress.
 */
#include "ui/endlevel/TroopUnlockUI.h"

#include <algorithm>

#include "battle/units/BlueSoldier.h"
#include "core/data/DataManager.h"
#include "core/data/DataUtility.h"
#include "core/events/LevelEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/managers/ThemeProgressionManager.h"
#include "core/settings/SoldierStats.h"
#include "core/utilities/CustomLogger.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdEvents.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using Events::UIEvents;
using Managers::Data::DataManager;
using Utilities::SoundGroupUtility;

namespace {

// Lower than 1 to tolerate rounding. The interval has to stay below 50 for this to work, as 49 of
// 50 steps already make 0.98.
constexpr float kFullBar = 0.98f;
constexpr float kHalfBar = 0.5f;
constexpr int kSceneBeforeSpecialMission = 4;  // its index in the theme
constexpr Duration kBoughtClaimDelay = Seconds(1);

// 1..interval: a whole number of intervals is a full bar, not an empty one.
int StepInBar(int progress, int interval) { return progress % interval == 0 ? interval : progress % interval; }

float BarShare(int steps, int interval) { return static_cast<float>(steps) / static_cast<float>(interval); }

// After a special mission another one follows only in the immediate variant. After an ordinary
// level the scene index in the theme decides.
bool SpecialMissionComesNext() {
    if (CurrentMission() != Enums::MissionType::Defense) {
        return Managers::ThemeProgressionManager::Instance()->WaveVariant() ==
               Enums::WaveVariant::ImmediateSpecialMission;
    }
    return DataManager::Instance()->Progress().LevelSceneIndex() == kSceneBeforeSpecialMission;
}

}  // namespace

void TroopUnlockUI::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, &TroopUnlockUI::OnStarted);
    Listen(Events::PlayerEvents::onTroopInitialized, &TroopUnlockUI::Init);
    Listen(UIEvents::onTroopUnlockShow, &TroopUnlockUI::Show);
}

void TroopUnlockUI::OnStarted() {
    _level = CurrentLevel();
    _data = DataManager::Instance()->LoadTroopUnlockProgressData();
    // Brings a saved value into the range that the bar relies on: 0 becomes 1, and 9 with an
    // interval of 5 becomes 5.
    _progress = std::clamp(_data.Progress(), 1, Interval());
    LogProgress();
    claimButton->SetActive(false);
    claimButtonRV->SetActive(false);
}

void TroopUnlockUI::Init(int unlockableTroopIndex, bool unlockedAll) {
    // Stored before the early returns, because `Show()` needs it even when the settings are
    // missing.
    _unlockedAll = unlockedAll;
    if (!settings) {
        CustomLogger::LogError(*this, "Settings is missing!");
        return;
    }
    const auto& troops = settings->unlockableSoldiers;
    // With no troops the upper bound below would be -1, under the lower one, which `clamp` does
    // not allow.
    if (troops.empty()) return;
    _currentTroopIndex = std::clamp(unlockableTroopIndex, 0, static_cast<int>(troops.size()) - 1);

    const Settings::TroopUnlock& troop = troops[_currentTroopIndex];
    troopName->SetText(troop.name);
    icon->sprite = troop.iconIcon;
    const auto* soldier = troop.blue.empty() ? nullptr : troop.blue.front().Prototype().Get<Soldiers::BlueSoldier>();
    // The class in the soldier's own stats wins. The one in the settings serves when there is no
    // prefab, no soldier component or no stats.
    _troopClass = soldier && soldier->stats ? soldier->stats->troopClass : troop.troopClass;
}

void TroopUnlockUI::Show() {
    if (_unlockedAll) return ProceedToNextLevel();
    // The start callback has to come first: it sets the bar one step back, and the fill begins
    // from whatever amount the bar then has.
    FadeIn([this] { OnShowStart(); }, [this] { OnShowComplete(); });
}

// Uses the given level in place of `_progress` and skips the fade. It still saves through
// `FillUp()`: level 3 of 5 stores 4.
void TroopUnlockUI::DebugShow(int level) {
    if (_unlockedAll) return ProceedToNextLevel();
    SetInitialFill(level, Interval());
    FillUp(level, Interval());
    ShowScreen();
}

void TroopUnlockUI::OnShowStart() {
    LogProgress();
    SetInitialFill(_progress, Interval());
}

void TroopUnlockUI::OnShowComplete() {
    LogProgress();
    FillUp(_progress, Interval());
}

void TroopUnlockUI::LogProgress() const {
    CustomLogger::Log(*this, Format("Troop unlock progress: {0}/{1}", _progress, Interval()));
}

// --- The bar

void TroopUnlockUI::SetInitialFill(int level, int interval) {
    // Starts one step short of the target. For step 3 of 5 the bar begins at 0.4 and `FillUp()`
    // takes it to 0.6; for step 5 it goes from 0.8 to 1.
    progressFill->fillAmount = BarShare(StepInBar(level, interval) - 1, interval);
    UpdateProgressText(progressFill->fillAmount);
}

void TroopUnlockUI::FillUp(int progress, int interval) {
    // A progress of 0 would count as a whole number of intervals and fill the bar.
    progress = std::max(progress, 1);
    const float target = BarShare(StepInBar(progress, interval), interval);
    // Starting from the present amount lets a second fill, after a video, go on from where the
    // first one ended.
    Tweens::To(*progressFill, progressFill->fillAmount, target, fillTween)
        .OnStart(*this, &TroopUnlockUI::OnFillStarted)
        .OnUpdate([this] { UpdateProgressText(progressFill->fillAmount); })
        .OnComplete([this, target] { OnFillCompleted(target); });
    // Stores the step for the next win without waiting for the animation: 3 of 5 saves 4. A full
    // bar saves itself, so an unclaimed troop meets a full bar again next time.
    DataManager::Instance()->SaveTroopUnlockData(progress < interval ? progress + 1 : progress);
}

void TroopUnlockUI::OnFillStarted() { SoundGroupUtility::Play(progressBarFillSound); }

void TroopUnlockUI::OnFillCompleted(float progress) {
    SoundGroupUtility::Stop(progressBarFillSound);
    if (progress >= kFullBar) {
        ShowClaimReward();
        // `_buttonType` still holds the offer made before this fill. If that was the video that
        // fills and claims, the troop is claimed after a short pause and no claim button appears.
        if (_buttonType == ButtonType::AddProgressAndClaim) {
            After(kBoughtClaimDelay, &TroopUnlockUI::ClaimNewTroop);
            return;
        }
        _buttonType = ButtonType::Claim;
    } else {
        // With an interval of 5, step 2 (0.4) offers more progress, and step 3 (0.6) offers to
        // fill the bar and claim.
        _buttonType = progressFill->fillAmount >= kHalfBar ? ButtonType::AddProgressAndClaim : ButtonType::AddProgress;
    }
    SetButton(_buttonType);
}

void TroopUnlockUI::UpdateProgressText(float fillAmount) {
    // Past the full-bar threshold the text reads 100%, in line with the bar being treated as full.
    const float shown = fillAmount > kFullBar ? 1 : fillAmount;
    progressText->text = shown <= 0 ? "0%" : Format("{0:02}%", std::lround(shown * 100));
}

void TroopUnlockUI::ShowClaimReward() {
    constexpr Vec3 kPunch{0.12f, 0.12f, 1};
    constexpr int kVibrato = 5;
    constexpr float kElasticity = 0.5f;
    UIEvents::PlayConfetti();
    Events::VibrationEvents::Vibrate(Enums::VibrationType::TroopUnlock);
    for (Object* prize : {&icon->Owner(), progressBar.Get()}) {
        Tweens::PunchScale(*prize, kPunch, unlockTween, kVibrato, kElasticity);
    }
    SoundGroupUtility::Play(unlockRewardSound);
}

// --- The offers

void TroopUnlockUI::SetButton(ButtonType type) {
    CustomLogger::Log(*this, EnumName(type));
    if (_isRVClaim) {
        (type == ButtonType::Claim ? skipClaimButtonRV : skipClaimContinueButton)->ShowScreen();
    } else {
        // Both groups are set up each time, so the one not offered is hidden and loses its
        // callbacks. An earlier offer cannot report into the new one.
        groupAddProgress->Init(
            type == ButtonType::AddProgress, [this] { AddProgressSucceeded(); }, [this] { AddProgressSkipped(); });
        groupAddProgressAndClaim->Init(
            type == ButtonType::AddProgressAndClaim, [this] { AddProgressAndClaimSucceeded(); },
            [this] { AddProgressAndClaimSkipped(); });
    }
    SetClaimButtonActive(type == ButtonType::Claim);
}

void TroopUnlockUI::SetClaimButtonActive(bool isActive) {
    constexpr TweenTiming kGrow{0.3f, Ease::OutBack};
    Object& button = _isRVClaim ? *claimButtonRV : *claimButton;
    button.SetActive(isActive);
    if (!isActive) return;
    // Set to zero first, so that the button grows from nothing each time it appears.
    button.SetLocalScale(kZero);
    Tweens::Scale(button, kOne, kGrow);
}

void TroopUnlockUI::AddProgressSucceeded() {
    if (_left) return;
    // Half the interval is a whole-number division: 5 gives 2, so step 2 becomes 4. The cap keeps
    // the sum within the bar.
    _progress = std::min(_progress + Interval() / 2, Interval());
    FillUp(_progress, Interval());
}

void TroopUnlockUI::AddProgressAndClaimSucceeded() {
    if (_left) return;
    // Only fills the bar. The claim follows in `OnFillCompleted()`, which still finds
    // `AddProgressAndClaim` in `_buttonType`.
    _progress = Interval();
    FillUp(_progress, Interval());
}

// --- Leaving

void TroopUnlockUI::OnContinue() {
    if (_left) return;
    ProceedToNextLevel();
    // When a troop costs a video, moving on from a full bar gives this troop up and restarts the
    // bar. From a bar that is not full, the saved progress stays.
    if (_isRVClaim && _buttonType == ButtonType::Claim) SkipCurrentTroop();
    Ads::AdEvents::ShowInterstitialVideo(_level);
}

void TroopUnlockUI::Claim(std::string_view message) {
    if (_left) return;
    ClaimNewTroop();
    CustomLogger::Log(*this, message);
}

// Reached from either claim button and from the delayed claim. Whichever comes first sets `_left`
// by way of `ProceedToNextLevel()`, so the others do nothing.
void TroopUnlockUI::ClaimNewTroop() {
    if (_left) return;
    // Held until the method returns, so the progress reset and the unlock event both run while it
    // lives.
    const auto batch = Utilities::DataUtility::SaveAsOne();
    progressBar->SetActive(false);
    ProceedToNextLevel();
    ResetProgress();
    UIEvents::OnTroopUnlock(_troopClass);
}

void TroopUnlockUI::SkipCurrentTroop() {
    UIEvents::OnSkipTroop(_currentTroopIndex);
    CustomLogger::Log(*this, Format("Skipped Troop #{0}", _currentTroopIndex));
    ResetProgress();
}

void TroopUnlockUI::ResetProgress() {
    // Steps count from 1, so the next bar starts empty and fills its first step.
    _progress = 1;
    DataManager::Instance()->SaveTroopUnlockData(_progress);
}

void TroopUnlockUI::ProceedToNextLevel() {
    _left = true;
    CustomLogger::Log(*this, "Proceeding to next level because there is nothing left to unlock");
    HideScreen();
    // `SpecialMissionScreenUI` opens on this hide event and takes over the choice of level.
    // Otherwise the curtain is handed the load of the next level.
    if (SpecialMissionComesNext()) {
        Log::Info("Troop Unlock Hide");
        UIEvents::TroopUnlockHide();
    } else {
        UIEvents::ShowCurtain(true, UIEvents::NextLevelLoad);
    }
}

}  // namespace UI
