/*
 * Acts out an ad network with timers and at most one open card. Loading sets a deadline in a
 * Stock, and Step, which has to be called every frame, finishes the loads that are due and counts
 * down to the reward. Showing uses up the stock and opens the card, which CloseCard ends.
 * Listeners learn of all this through the events, and the faults choose which failures they see.
 */
#include "providers/local/LocalAdNetwork.h"

#include <algorithm>

namespace Providers {

using namespace Engine;

void LocalAdNetwork::Stock::Load(float seconds) {
    // Asking again while an ad is loaded or on its way changes nothing, so the first deadline
    // stands.
    if (!loaded && !arrival) arrival = Deadline(RealSeconds(seconds));
}

// True once for each load, since the deadline is cleared as it is reported.
bool LocalAdNetwork::Stock::LoadIsDue() {
    if (!arrival || !arrival->HasPassed()) return false;
    arrival.reset();
    return true;
}

void LocalAdNetwork::HideBanner() {
    _bannerWanted = false;
    // Hiding the banner also closes its open page, so a listener that saw it presented hears of
    // its end.
    if (std::exchange(_bannerPageOpen, false)) banner.onScreenDismissed.Raise();
}

void LocalAdNetwork::ShowInterstitial() {
    if (const auto error = ShowError(_interstitial)) return interstitial.onShowFailed.Raise(*error);
    // Stock and card are changed before the events, so a listener already finds the ad used up.
    _interstitial.loaded = false;
    _card = Card::Interstitial;
    interstitial.onOpened.Raise();
    interstitial.onShowSucceeded.Raise();
}

void LocalAdNetwork::ShowRewardedVideo(std::string_view placement) {
    if (const auto error = ShowError(_video)) return rewarded.onShowFailed.Raise(*error);
    _card = Card::Rewarded;
    _placement = placement;
    _secondsUntilReward = kRewardSeconds;
    // This raises an event, so card, placement and countdown are set before it.
    SetVideoAvailable(false);
    rewarded.onOpened.Raise();
    rewarded.onStarted.Raise();
}

void LocalAdNetwork::ClickBanner() {
    _bannerPageOpen = !_bannerPageOpen;
    if (!_bannerPageOpen) return banner.onScreenDismissed.Raise();
    banner.onClicked.Raise();
    banner.onScreenPresented.Raise();
}

void LocalAdNetwork::ClickCard() {
    if (_card == Card::Interstitial) interstitial.onClicked.Raise();
    if (_card == Card::Rewarded) rewarded.onClicked.Raise();
}

void LocalAdNetwork::CloseCard() {
    // A video closed before its countdown ends gives no reward.
    _secondsUntilReward = 0;
    // The card is cleared before its event, so a listener may open another ad at once.
    switch (std::exchange(_card, Card::None)) {
        case Card::Interstitial: return interstitial.onClosed.Raise();
        case Card::Rewarded: return rewarded.onClosed.Raise();
        case Card::None: return;
    }
}

void LocalAdNetwork::Step() {
    if (faults.noFill) ExpireStock();
    FinishLoads();
    if (_secondsUntilReward > 0) CountDown();
}

std::optional<AdError> LocalAdNetwork::LoadError() const {
    if (faults.noFill) return AdError{1, "No fill"};
    if (faults.loadFails) return AdError{2, "The load was interrupted"};
    return std::nullopt;
}

std::optional<AdError> LocalAdNetwork::ShowError(const Stock& stock) const {
    // An open card is reported ahead of a missing ad, and both ahead of the show fault.
    if (_card != Card::None) return AdError{3, "Another ad is open"};
    if (!stock.loaded) return AdError{4, "No ad is loaded"};
    if (faults.showFails) return AdError{5, "The ad could not be shown"};
    return std::nullopt;
}

void LocalAdNetwork::SetVideoAvailable(bool available) {
    _video.loaded = available;
    rewarded.onAvailabilityChanged.Raise(available);
}

void LocalAdNetwork::FinishLoads() {
    const std::optional<AdError> error = LoadError();
    if (_banner.LoadIsDue()) {
        _banner.loaded = !error;
        error ? banner.onLoadFailed.Raise(*error) : banner.onLoaded.Raise();
    }
    if (_interstitial.LoadIsDue()) {
        _interstitial.loaded = !error;
        error ? interstitial.onLoadFailed.Raise(*error) : interstitial.onReady.Raise();
    }
    if (_video.LoadIsDue()) {
        // A dead offer cannot be tapped into asking again, so the network keeps trying by itself.
        if (!error) SetVideoAvailable(true);
        // The deadline was cleared by LoadIsDue, so Load accepts a new one.
        if (error && _retriesLoads) _video.Load(kRetrySeconds);
    }
}

// Banner and video order a new load themselves, while the interstitial waits to be asked for. As
// loaded is cleared, later steps do not announce the same loss again.
void LocalAdNetwork::ExpireStock() {
    _interstitial.loaded = false;
    if (std::exchange(_banner.loaded, false)) _banner.Load();
    if (_video.loaded) {
        SetVideoAvailable(false);
        _video.Load();
    }
}

void LocalAdNetwork::CountDown() {
    _secondsUntilReward = std::max(_secondsUntilReward - Time::RealDelta(), 0.0f);
    // If the reward took 10 seconds, this would close the card once fewer than 5 were left.
    if (faults.closedEarly && _secondsUntilReward < kRewardSeconds / 2) return CloseCard();
    if (_secondsUntilReward > 0) return;
    // Reached once per video, as Step stops counting at zero. The card stays open until CloseCard.
    rewarded.onEnded.Raise();
    rewarded.onRewarded.Raise(_placement);
}

}  // namespace Providers
