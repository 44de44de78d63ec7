#pragma once

#include "services/ads/RewardedAdsButton.h"
#include "services/ads/RewardedAdsButtonSkipOffer.h"

namespace UI {

// One of the unlock screen's offers, with its decline button. Hidden, it forgets whom to tell, so that a late outcome
// does nothing.
class TroopUnlockUIButtonGroup : public Core::ScreenUI, public Ads::IRewardedAdTrigger {
public:
    Engine::Ref<Ads::RewardedAdsButton> rewardedAdsButton;
    Engine::Ref<Ads::RewardedAdsButtonSkipOffer> skipOfferButton;
    Utilities::Tween::TweenSetup showButton;
    Utilities::Tween::TweenSetup hideButton;

    void Init(bool shown, Engine::Callback adCompleted, Engine::Callback adOfferSkipped);
    void Show();
    void Hide();

    void AdStarted() override;
    void AdCompleted() override;
    void AdFailed() override;
    void AdOfferSkipped() override;

private:
    void ShowButton() { ScaleButton(0, 1, showButton); }
    void HideButton() { ScaleButton(1, 0, hideButton); }
    void ScaleButton(float from, float to, Engine::TweenTiming timing);

    Engine::Callback _adCompleted;
    Engine::Callback _adOfferSkipped;
};

}  // namespace UI
