#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/IRewardedAdTrigger.h"
#include "services/ads/RewardedAdsButtonSkipOffer.h"

namespace UI {

// One range of the meter.
struct GoldMultiplier {
    float multiplier = 3;
    Engine::Vec2 range{-40, 40};  // of the pointer's anchored x: from the first up to, but not including, the second
};

// The offer to multiply the reward: a pointer swings over the meter, and a video pays the multiple that it stopped on.
// Each reward is settled once, by the video or by declining.
class GoldMultiplierBarUI : public Engine::Component, public Ads::IRewardedAdTrigger {
public:
    std::vector<GoldMultiplier> multipliers{{}};  // where ranges overlap, the last holds
    Engine::Ref<Engine::CanvasGroup> barCanvasGroup;
    Engine::Ref<Engine::RectTransform> pointer;  // swings between where it stands and the mirror image of that
    Engine::Ref<Engine::Button> multiplyRewardButton;
    Engine::Ref<Ads::RewardedAdsButtonSkipOffer> skipRewardButton;
    Engine::Ref<Engine::Label> isEnoughText;
    Engine::Ref<Engine::Label> multiplierText;
    Engine::Ref<Engine::Label> productText;
    Utilities::Tween::TweenSetup pointerAnimation;  // one swing

    void AdStarted() override;
    void AdCompleted() override;
    void AdFailed() override;
    void AdOfferSkipped() override;

    void DebugShowReward(int reward) { OnShowReward(reward); }

private:
    void OnCreate() override { _pointerOriginalPosX = pointer->AnchoredPosition().x; }
    void OnEnable() override;

    void OnShowReward(int reward);
    void OnNextScreen();

    void StartMeter();
    void StopMeter();
    void MovePointer(float anchorX);
    void Evaluate(float anchorX);

    int _originalReward = 0;
    float _pointerOriginalPosX = 0;
    bool _collected = false;
    float _product = 0;
};

}  // namespace UI
