/*
 * Passes on the first click of a decline button while its offer stands, and ignores the rest until
 * a revive.
 */
#include "services/ads/RewardedAdsButtonSkipOffer.h"

#include "core/events/BattleEvents.h"

namespace Ads {

void RewardedAdsButtonSkipOffer::OnCreate() {
    _button = Owner().Get<Engine::Button>();
    if (_button) Bind(_button->onClick, &RewardedAdsButtonSkipOffer::OnClick);
}

void RewardedAdsButtonSkipOffer::OnEnable() {
    Listen(Events::BattleEvents::onReviveBlueSoldiers, &RewardedAdsButtonSkipOffer::OnRevived);
}

void RewardedAdsButtonSkipOffer::Show() {
    _withdrawn = false;
    ShowScreen();
}

void RewardedAdsButtonSkipOffer::Hide() {
    _withdrawn = true;
    HideScreen();
}

void RewardedAdsButtonSkipOffer::OnClick() {
    // The withdrawn test comes first, so a click after Hide does not use up the one allowed.
    if (!_withdrawn && !std::exchange(_triggered, true)) onClick.Raise();
}

}  // namespace Ads
