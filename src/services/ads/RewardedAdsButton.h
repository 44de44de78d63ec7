#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "services/ClickHandler.h"
#include "services/ads/IRewardedAdTrigger.h"
#include "services/ads/RewardedAdsPlacement.h"

namespace Ads {

// An image that changes its picture with the availability of a video.
struct RewardedAdsButtonSecondaryGraphics {
    Engine::Ref<Engine::Image> image;
    Engine::Sprite available;
    Engine::Sprite unavailable;

    void OnAvailabilityChangedEvent(bool isAvailable) const;
};

// Makes the button on its object ask for a rewarded video, and relays the outcome. One click makes one request: the
// button is armed again only by a failure, a revive, or a success with `resetTriggerOnSuccess`.
class RewardedAdsButton : public Utilities::ClickHandler, public IRewardedAdTrigger {
public:
    bool resetTriggerOnSuccess = false;
    RewardedAdsPlacement::Placement placement = RewardedAdsPlacement::Placement::LevelWinMultiplyReward;
    std::vector<RewardedAdsButtonSecondaryGraphics> secondaryGraphics;
    Engine::Ref<Engine::Object> availableObject;
    Engine::Ref<Engine::Object> unavailableObject;

    Engine::Event<> onStarted;
    Engine::Event<> onCompleted;
    Engine::Event<> onFailed;

    // Binds the three outcomes to the component that owns the offer.
    template <class Offer>
    void RelayTo(Offer& offer) {
        offer.Bind(onStarted, [&offer] { offer.AdStarted(); });
        offer.Bind(onCompleted, [&offer] { offer.AdCompleted(); });
        offer.Bind(onFailed, [&offer] { offer.AdFailed(); });
    }

    void AdStarted() override;
    void AdCompleted() override;
    void AdFailed() override;

    // For developers: these act out the simulation chosen in the settings, without the ad network.
    void DebugCheckAvailability();
    void EditorCallback();
    static Engine::Color GetPlacementColor();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnClick() override;

    void ApplyCurrentAvailability();
    void RewardedVideoAvailabilityChangedEvent(bool isAvailable);
    void OnRevived() { _triggered = false; }

    bool _triggered = false;
};

}  // namespace Ads
