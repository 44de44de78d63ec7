#pragma once

#include "content/screens/Widgets.h"
#include "services/ads/RewardedAdsButton.h"
#include "services/ads/RewardedAdsButtonSkipOffer.h"

// The two halves of an offer that is paid for with a video.
namespace Content::Widgets {

using Placement = Ads::RewardedAdsPlacement::Placement;

// Makes an ad button ask for a video, and cross its badge out while there is none.
Ads::RewardedAdsButton& MakeOffer(const ChunkyButton& button, Placement placement);

// Makes a button the one that declines. It is hidden until its screen shows it.
Ads::RewardedAdsButtonSkipOffer& MakeDecline(const ChunkyButton& button);

}  // namespace Content::Widgets
