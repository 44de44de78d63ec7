/*
 * Turns show requests into calls on the ad network, and the network's news into state: what is
 * loaded, what is open and whether a cooldown runs. Opening a full-screen ad stops game time and
 * closing it starts it again. A closed interstitial or rewarded video raises the shared cooldown
 * event, which the interstitial units hear, so either kind holds back the next interstitial.
 * Rewarded videos wait for no cooldown.
 */
#include "services/ads/AdUnits.h"

#include "core/events/ProgressionEvents.h"
#include "core/utilities/CustomLogger.h"
#include "providers/Providers.h"
#include "services/ads/AdEvents.h"

namespace Ads {

using namespace Engine;
using Providers::AdError;

namespace {

constexpr std::string_view kLoadFailure = "Failed to load: {0} {1}";
constexpr std::string_view kShowFailure = "Failed to show: {0} {1}";

// Calls a copy, since the callback may make the next request and so replace itself.
void CallIfSet(const Callback& callback) {
    if (const Callback copy = callback) copy();
}

}  // namespace

// --- AdUnit

Providers::AdNetwork& AdUnit::Network() { return Providers::Current().ads; }

void AdUnit::Log(std::string_view message) const { CustomLogger::Log(*this, message); }

void AdUnit::LogFailure(std::string_view pattern, const AdError& error) const {
    Log(Format(pattern, error.code, error.description));
}

void AdUnit::SetTimeScale(float scale) const {
    Time::SetScale(scale);
    Log(Format("Time Scale = {0}", Time::Scale()));
}

// --- Banner

void Banner::OnEnable() {
    Listen(Network().banner.onLoaded, &Banner::OnLoaded);
    Listen(Network().banner.onLoadFailed, &Banner::OnLoadFailed);
}

void Banner::Load() { Network().LoadBanner(); }

void Banner::Show() {
    // The banner is asked for even while it still has to load. Hide does not touch _loaded, so a
    // later Show needs no second load.
    if (!_loaded) Load();
    Network().DisplayBanner();
    Log("Display banner");
}

void Banner::Hide() {
    Network().HideBanner();
    Log("Hide banner");
}

void Banner::OnLoaded() {
    _loaded = true;
    Log("Loaded");
}

void Banner::OnLoadFailed(const AdError& error) {
    _loaded = false;
    LogFailure(kLoadFailure, error);
}

// --- InterstitialUnit

void InterstitialUnit::OnEnable() {
    auto& news = Network().interstitial;
    Listen(news.onReady, &InterstitialUnit::OnReady);
    Listen(news.onLoadFailed, &InterstitialUnit::OnLoadFailed);
    Listen(news.onOpened, &InterstitialUnit::OnOpened);
    Listen(news.onClosed, &InterstitialUnit::OnClosed);
    Listen(news.onShowFailed, &InterstitialUnit::OnShowFailed);
    Listen(AdEvents::onInterstitialCooldownStarted, &InterstitialUnit::StartCooldown);
    Listen(Events::ProgressionEvents::onSceneLoaded, &InterstitialUnit::Load);
}

void InterstitialUnit::OnStart() {
    _isShowing = false;
    _canShow = true;
}

void InterstitialUnit::Load() {
    // The interstitial units draw on the network's one ad, so one that is already loaded is kept.
    if (!Network().IsInterstitialReady()) Network().LoadInterstitial();
}

void InterstitialUnit::Show() {
    if (_isShowing) return;
    // The cooldown is looked at before the stock, so a request during it loads nothing. A request
    // that finds no stock starts a load and is then forgotten: the ad does not open by itself when
    // it arrives.
    if (!_canShow) {
        Log("Is on cooldown");
    } else if (_isReady) {
        Network().ShowInterstitial();
        Log("Showing...");
    } else {
        Load();
        Log(_notReadyMessage);
    }
}

void InterstitialUnit::StartCooldown() {
    _canShow = false;
    // One closed ad starts the cooldown more than once, as OnClosed calls this directly and then
    // raises the event that this unit hears as well. Cancelling the earlier timer leaves one to
    // run out.
    _cooldownEnd.Cancel();
    // Counts game time, which Pause stops: a cooldown of 30 begun in OnClosed moves only once
    // Resume has run.
    _cooldownEnd = After(Seconds(static_cast<float>(_cooldown)), &InterstitialUnit::CooldownComplete);
    Log("Cooldown started");
}

void InterstitialUnit::CooldownComplete() {
    _canShow = true;
    AdEvents::EndInterstitialCooldown();
    Log("Cooldown completed");
}

void InterstitialUnit::OnReady() {
    _isReady = true;
    Log("Is ready");
}

void InterstitialUnit::OnLoadFailed(const AdError& error) {
    _isReady = false;
    LogFailure(kLoadFailure, error);
}

void InterstitialUnit::OnOpened() {
    _isShowing = true;
    Log("Successful");
    Pause();
}

void InterstitialUnit::OnClosed() {
    _isShowing = false;
    StartCooldown();
    AdEvents::StartInterstitialCooldown();
    Load();
    Log("Closed");
    Resume();
}

// Starts no cooldown, so a failed show does not hold back the next request. There is no Resume
// either, since it is OnOpened that stops the game.
void InterstitialUnit::OnShowFailed(const AdError& error) {
    _isShowing = false;
    LogFailure(kShowFailure, error);
    Load();
}

// --- Rewarded

void Rewarded::OnEnable() {
    auto& news = Network().rewarded;
    Listen(news.onOpened, &Rewarded::OnOpened);
    Listen(news.onRewarded, &Rewarded::OnRewarded);
    Listen(news.onClosed, &Rewarded::OnClosed);
    Listen(news.onShowFailed, &Rewarded::OnShowFailed);
    Listen(news.onAvailabilityChanged, &Rewarded::OnAvailabilityChanged);
}

void Rewarded::Load() { Network().LoadRewardedVideo(); }

void Rewarded::Show(std::string_view placement, const Callback& started, const Callback& completed,
                    const Callback& failed) {
    if (_isShowing) return;
    // Forgets the reward of an earlier video, which would otherwise pay for this one.
    _giveReward = false;
    _started = started;
    _completed = completed;
    _failed = failed;
    if (!Network().IsRewardedVideoAvailable()) {
        Load();
        return;
    }
    // Runs before the network opens anything, so if the show fails the requester hears started and
    // then failed.
    CallIfSet(_started);
    Network().ShowRewardedVideo(placement);
    Log(Format("Show {0}", placement));
}

void Rewarded::OnOpened() {
    _isShowing = true;
    Log("Has started");
    Pause();
}

void Rewarded::OnRewarded() {
    _giveReward = true;
    Log(Format("Rewarded: {0}", _giveReward));
}

void Rewarded::OnClosed() {
    // The reward is settled here, so onRewarded has to come before the close: a video closed
    // without it ends in _failed.
    CallIfSet(_giveReward ? _completed : _failed);
    _isShowing = false;
    Log(Format("Ad closed. Give reward {0}", _giveReward));
    AdEvents::StartInterstitialCooldown();
    Load();
    Log("Closed");
    Resume();
}

void Rewarded::OnShowFailed(const AdError& error) {
    _giveReward = false;
    CallIfSet(_failed);
    LogFailure(kShowFailure, error);
    Resume();
}

void Rewarded::OnAvailabilityChanged(bool available) { Log(Format("Is available: {0}", available)); }

}  // namespace Ads
