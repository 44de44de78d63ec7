#include "content/screens/Offers.h"

namespace Content::Widgets {

Ads::RewardedAdsButton& MakeOffer(const ChunkyButton& button, Placement placement) {
    auto& offer = button.object.Add<Ads::RewardedAdsButton>();
    offer.placement = placement;
    offer.secondaryGraphics = {{button.icon, Engine::Sprite("video"), Engine::Sprite("video-off")}};
    return offer;
}

Ads::RewardedAdsButtonSkipOffer& MakeDecline(const ChunkyButton& button) {
    return MakeScreen<Ads::RewardedAdsButtonSkipOffer>(button.object);
}

}  // namespace Content::Widgets
