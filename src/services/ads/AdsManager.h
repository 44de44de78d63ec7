#pragma once

#include <string_view>

#include "core/utilities/Singleton.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdsSettings.h"

namespace Ads {

// The one place that decides whether an ad is shown. It must be in the start-up scene, to hear that the publisher is
// ready, and its object carries the four ad units.
class AdsManager : public Utilities::Singleton<AdsManager> {
public:
    Engine::Asset<AdsSettings> settings;           // loaded by path if not set
    Engine::Ref<Engine::Object> crossPromoObject;  // shown before a level; optional
    float idleTimer = 0;                           // seconds of game time until an idle interstitial is asked for

    // The defaults stand in for an asset that cannot be loaded.
    const AdsSettings& Settings() const;
    int InterstitialCooldown() const { return Settings().interstitialCooldown; }
    int InterstitialMidCooldown() const { return Settings().midInterstitialCooldown; }
    Ads::InterstitialMid& InterstitialMid() const { return *_interstitialMid; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { InterstitialIdleCountdown(); }

    void Init();
    void LoadAds();
    void OnInterstitialMidConfigLoaded(AdsSettings::MidLevelTrigger trigger);

    void ShowRewarded(std::string_view placement, const Engine::Callback& started, const Engine::Callback& completed,
                      const Engine::Callback& failed);
    void ShowInterstitial(int level);
    void ShowInterstitialMid(int level);
    void ShowBanner(int level);
    void ShowBanner();
    void HideBanner() { _banner->Hide(); }
    void ShowCrossPromoAds();
    void HideCrossPromoAds();

    void InterstitialIdleCountdown();
    void ShowInterstitialOnIdle();
    void RestartInterstitialOnIdle() { idleTimer = static_cast<float>(InterstitialCooldown()); }
    void OnInput() { RestartInterstitialOnIdle(); }
    void OnStoreOpen() { _inStoreUI = true; }
    void OnStoreClosed() { _inStoreUI = false; }
    void LogIdleTimer() const;

    Engine::Ref<Interstitial> _interstitial;
    Engine::Ref<Ads::InterstitialMid> _interstitialMid;
    Engine::Ref<Rewarded> _rewarded;
    Engine::Ref<Banner> _banner;
    bool _inStoreUI = false;
    bool _initialized = false;
};

}  // namespace Ads
