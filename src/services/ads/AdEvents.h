#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "services/ads/AdsSettings.h"

namespace Ads {

// The only way in which the game asks for ads. A request that nobody hears is lost.
struct AdEvents {
    using Outcome = const Engine::Callback&;

    AdEvents() = delete;

    static inline Engine::Event<> onInitialized;
    static inline Engine::Event<std::string_view, Outcome, Outcome, Outcome> onShowRewardedVideo;
    static inline Engine::Event<int> onShowInterstitialVideo;  // the requester's level, as in the other requests
    static inline Engine::Event<AdsSettings::MidLevelTrigger> onMidInterstitialConfigLoaded;
    static inline Engine::Event<int> onShowMidInterstitialVideo;
    static inline Engine::Event<> onInterstitialCooldownStarted;
    static inline Engine::Event<> onInterstitialCooldownEnded;  // once for each of the two interstitial units
    static inline Engine::Event<int> onShowBanner;
    static inline Engine::Event<> onHideBanner;
    static inline Engine::Event<> onUpgradeUIRV;  // an upgrade button's video has paid

    static void Initialize() { onInitialized.Raise(); }
    static void ShowRewardedVideo(std::string_view placement, Outcome started, Outcome completed, Outcome failed) {
        onShowRewardedVideo.Raise(placement, started, completed, failed);
    }
    static void ShowInterstitialVideo(int level) { onShowInterstitialVideo.Raise(level); }
    static void LoadMidInterstitialConfig(AdsSettings::MidLevelTrigger trigger) {
        onMidInterstitialConfigLoaded.Raise(trigger);
    }
    static void ShowInterstitialMidVideo(int level) { onShowMidInterstitialVideo.Raise(level); }
    static void StartInterstitialCooldown() { onInterstitialCooldownStarted.Raise(); }
    static void EndInterstitialCooldown() { onInterstitialCooldownEnded.Raise(); }
    static void ShowBanner(int level) { onShowBanner.Raise(level); }
    static void HideBanner() { onHideBanner.Raise(); }
    static void UpgradeUIRV() { onUpgradeUIRV.Raise(); }
};

}  // namespace Ads
