#pragma once

#include <vector>

#include "services/ads/RewardedAdsButton.h"
#include "services/ads/RewardedAdsButtonSkipOffer.h"

namespace UI {

// Opens when no ally is left. It offers a revive and a skip for a video; declining replays the level.
class LevelFailUI : public Core::ScreenUI, public Ads::IRewardedAdTrigger {
public:
    // Switched off during their video, these miss a revive's re-arming: they need `resetTriggerOnSuccess`.
    std::vector<Engine::Ref<Ads::RewardedAdsButton>> rvButtons;
    Engine::Ref<Ads::RewardedAdsButtonSkipOffer> skipOfferButton;

    void AdStarted() override;
    void AdFailed() override;
    void AdOfferSkipped() override;

private:
    void OnEnable() override;

    void Show();
    void SetOffersActive(bool active);
    static void RetryLevel();
};

// One of the fail screen's offers, on the screen's own object. It leaves all but its reward to the screen.
class LevelFailUIOffer : public Engine::Component, public Ads::IRewardedAdTrigger {
public:
    void AdStarted() override { _levelFailUI->AdStarted(); }
    void AdFailed() override { _levelFailUI->AdFailed(); }
    void AdOfferSkipped() override { _levelFailUI->AdOfferSkipped(); }

protected:
    LevelFailUI& FailScreen() const { return *_levelFailUI; }

private:
    void OnCreate() override { _levelFailUI = Owner().Get<LevelFailUI>(); }

    Engine::Ref<LevelFailUI> _levelFailUI;
};

class LevelFailUIReviveTroops : public LevelFailUIOffer {
public:
    void AdCompleted() override { ReviveAllies(); }

private:
    void ReviveAllies();
};

class LevelFailUISkipLevel : public LevelFailUIOffer {
public:
    void AdCompleted() override { SkipLevel(); }

private:
    static void SkipLevel();
};

namespace _Temp {  // NOLINT(bugprone-reserved-identifier)

// A stand-alone retry button, which gives the level up.
class TemporaryRetryUI : public Engine::Component {
public:
    void OnRetryClicked();

private:
    void OnStart() override;

    bool _clicked = false;
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace _Temp
}  // namespace UI
