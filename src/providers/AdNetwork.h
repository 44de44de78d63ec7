#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace Providers {

struct AdError {
    int code = 0;
    std::string description;
};

// Serves three kinds of advertisement. Loads finish in a later frame; all news comes on the main thread.
class AdNetwork {
public:
    // Reference pixels at the bottom of the safe area that a displayed banner covers.
    static constexpr float kBannerHeight = 130;

    struct BannerEvents {
        Engine::Event<> onLoaded;
        Engine::Event<const AdError&> onLoadFailed;
        Engine::Event<> onClicked;
        Engine::Event<> onScreenPresented;  // a click has opened a page
        Engine::Event<> onScreenDismissed;
        Engine::Event<> onLeftApplication;
    } banner;

    struct InterstitialEvents {
        Engine::Event<> onReady;
        Engine::Event<const AdError&> onLoadFailed;
        Engine::Event<> onOpened;
        Engine::Event<> onShowSucceeded;
        Engine::Event<const AdError&> onShowFailed;
        Engine::Event<> onClicked;
        Engine::Event<> onClosed;
    } interstitial;

    struct RewardedEvents {
        Engine::Event<bool> onAvailabilityChanged;
        Engine::Event<> onOpened;
        Engine::Event<> onStarted;
        Engine::Event<const AdError&> onShowFailed;
        Engine::Event<> onClicked;
        Engine::Event<> onEnded;
        Engine::Event<std::string_view> onRewarded;  // the placement; comes before onClosed
        Engine::Event<> onClosed;
    } rewarded;

    virtual ~AdNetwork() = default;

    // Has the network try failed loads again when the connection comes back.
    virtual void TrackNetworkState() = 0;

    // The banner is as wide as the screen. One displayed before it has loaded appears when it has.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
};

}  // namespace Providers
