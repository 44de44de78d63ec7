#pragma once

#include <optional>
#include <string>

#include "engine/base/Time.h"
#include "providers/AdNetwork.h"

namespace Providers {

// An ad network that advertises nothing but the game's own tips: a banner, a card that can be closed at once, and a
// rewarded card that pays only if it stays open through its countdown.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr float kLoadSeconds = 0.25f;  // of real time, as all here
    static constexpr float kRetrySeconds = 2;
    static constexpr float kRewardSeconds = 3;

    enum class Card { None, Interstitial, Rewarded };

    struct Faults {
        bool noFill = false;       // loads fail, and what had been loaded expires
        bool loadFails = false;    // loads fail
        bool showFails = false;    // cards do not open
        bool closedEarly = false;  // a rewarded card closes itself half-way
    } faults;

    void TrackNetworkState() override { _retriesLoads = true; }

    void LoadBanner() override { _banner.Load(); }
    void DisplayBanner() override { _bannerWanted = true; }
    void HideBanner() override;

    bool IsInterstitialReady() const override { return _interstitial.loaded; }
    void LoadInterstitial() override { _interstitial.Load(); }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return _video.loaded; }
    void LoadRewardedVideo() override { _video.Load(); }
    void ShowRewardedVideo(std::string_view placement) override;

    // --- For the screens that show the ads

    bool IsBannerVisible() const { return _bannerWanted && _banner.loaded; }
    bool IsBannerPageOpen() const { return _bannerPageOpen; }
    Card OpenCard() const { return _card; }
    float SecondsUntilReward() const { return _secondsUntilReward; }  // 0 once it is earned, and on other cards

    void ClickBanner();  // turns it over, to a page in its own place: a slip of the thumb must not cover the battle
    void ClickCard();
    void CloseCard();

    void Step();

private:
    struct Stock {
        bool loaded = false;
        std::optional<Engine::Deadline> arrival;

        void Load(float seconds = kLoadSeconds);
        bool LoadIsDue();  // true once for each load
    };

    std::optional<AdError> LoadError() const;
    std::optional<AdError> ShowError(const Stock& stock) const;
    void SetVideoAvailable(bool available);
    void FinishLoads();
    void ExpireStock();
    void CountDown();

    Stock _banner;
    Stock _interstitial;
    Stock _video;
    bool _retriesLoads = false;
    bool _bannerWanted = false;
    bool _bannerPageOpen = false;
    Card _card = Card::None;
    std::string _placement;
    float _secondsUntilReward = 0;
};

}  // namespace Providers
