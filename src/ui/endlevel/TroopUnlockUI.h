#pragma once

#include <string>

#include "core/data/Records.h"
#include "core/settings/TroopSettings.h"
#include "core/utilities/TextUnderlay.h"
#include "ui/endlevel/TroopUnlockUIButtonGroup.h"

namespace UI {

// After each win, fills one more step of the bar towards the next special troop, lets a video speed it up and a full
// bar be claimed, and leads on to the next level. The screen is left once, whatever is tapped.
class TroopUnlockUI : public Core::ScreenUI {
public:
    enum class ButtonType { AddProgress, AddProgressAndClaim, Claim };

    Engine::Asset<Settings::TroopSettings> settings;
    Engine::Ref<Engine::Object> progressBar;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Utilities::UI::TextUnderlay> troopName;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<TroopUnlockUIButtonGroup> groupAddProgress;          // a video adds half the bar
    Engine::Ref<TroopUnlockUIButtonGroup> groupAddProgressAndClaim;  // a video fills it and claims
    Engine::Ref<Engine::Object> claimButton;

    // For the mode in which a troop costs a video, and is passed over when that is declined.
    Engine::Ref<Engine::Object> claimButtonRV;
    Engine::Ref<Core::ScreenUI> skipClaimButtonRV;        // with a full bar
    Engine::Ref<Core::ScreenUI> skipClaimContinueButton;  // otherwise
    void SetClaimByAd(bool claimByAd) { _isRVClaim = claimByAd; }

    Utilities::Tween::TweenSetup fillTween;
    Utilities::Tween::TweenSetup unlockTween;
    std::string progressBarFillSound;
    std::string unlockRewardSound;

    int Interval() const { return settings ? settings->unlockInterval : 1; }

    void OnClaimButtonClicked() { Claim("Claimed"); }
    void OnClaimRVCompleted() { Claim("Claimed with RV"); }
    void OnClaimRVStarted() {}
    void OnClaimRVFailed() {}
    void OnContinue();

    void DebugShow(int level);

private:
    void OnEnable() override;

    void OnStarted();
    void Init(int unlockableTroopIndex, bool unlockedAll);
    void Show();
    void OnShowStart();
    void OnShowComplete();
    void LogProgress() const;

    void SetInitialFill(int level, int interval);
    void FillUp(int progress, int interval);
    void OnFillStarted();
    void OnFillCompleted(float progress);
    void UpdateProgressText(float fillAmount);
    void ShowClaimReward();
    void SetButton(ButtonType type);
    void SetClaimButtonActive(bool isActive);

    void AddProgressSucceeded();
    void AddProgressAndClaimSucceeded();
    void AddProgressSkipped() { OnContinue(); }
    void AddProgressAndClaimSkipped() { OnContinue(); }

    void Claim(std::string_view message);
    void ClaimNewTroop();
    void SkipCurrentTroop();
    void ResetProgress();
    void ProceedToNextLevel();

    ButtonType _buttonType = ButtonType::AddProgress;
    int _progress = 1;  // steps, 1..Interval()
    bool _unlockedAll = false;
    Managers::Data::Types::TroopUnlockProgressData _data;
    int _level = 1;
    Enums::TroopClass _troopClass = Enums::TroopClass::Unset;
    bool _isRVClaim = false;
    int _currentTroopIndex = 0;
    bool _left = false;
};

}  // namespace UI
