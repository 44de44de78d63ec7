#pragma once

#include "content/screens/Widgets.h"
#include "services/ads/RewardedAdsButton.h"
#include "services/ads/RewardedAdsButtonSkipOffer.h"

// Offers that are paid for with a video, and the screens after a level that are built round them.
namespace Content::Widgets {

using Placement = Ads::RewardedAdsPlacement::Placement;

// Long enough for a thumb that is still firing to lift before anything can be tapped.
inline const Utilities::Tween::TweenSetup kVerdictFade{0.45f, 0.25f, Engine::Ease::OutQuad};

// All of those screens keep their headline, their offer and their way out in the same places.
void AddHeadline(Engine::Object& screen, std::string text, Engine::Color color);
Place OfferPlace();
Place DeclinePlace();

// Makes an ad button ask for a video, and cross its badge out while there is none.
Ads::RewardedAdsButton& MakeOffer(const ChunkyButton& button, Placement placement);

// Makes a button the one that declines. It is hidden until its screen shows it.
Ads::RewardedAdsButtonSkipOffer& MakeDecline(const ChunkyButton& button);

}  // namespace Content::Widgets
