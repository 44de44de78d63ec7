/*
 * Turns clicks on a test screen into AdEvents requests and keeps the buttons in step with what
 * comes back. The banner button remembers which request it made last. The interstitial button
 * follows the network's news and the cooldown events, which decide when it can be clicked and when
 * the fill over it runs.
 */
#include "services/ads/AdDebugButtons.h"

#include "engine/tween/Tween.h"
#include "providers/Providers.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsManager.h"

namespace Ads {

using namespace Engine;

namespace {

// The gates let a level pass that is at or above their start, so this works while no start in
// AdsSettings exceeds 999.
constexpr int kLevelPastEveryGate = 999;

}  // namespace

void BannerAdsButton::OnEnable() {
    Listen(Providers::Current().ads.banner.onLoaded, &BannerAdsButton::BannerAdLoadedEvent);
}

void BannerAdsButton::Show() {
    _displayed = true;
    SetText("Hide Banner");
    AdEvents::ShowBanner(kLevelPastEveryGate);
}

void BannerAdsButton::Hide() {
    _displayed = false;
    SetText("Show Banner");
    AdEvents::HideBanner();
}

void BannerAdsButton::SetText(const char* caption) {
    if (text) text->text = caption;
}

void InterstitialAdsButton::OnCreate() {
    // Goes first: it finds the button, without which DisableButton does nothing.
    ClickHandler::OnCreate();
    DisableButton();
    HideCooldownFill();
}

void InterstitialAdsButton::OnEnable() {
    auto& news = Providers::Current().ads.interstitial;
    Listen(news.onReady, &InterstitialAdsButton::EnableButton);
    // A failed load enables the button too, since a click then makes the unit load again.
    Listen(news.onLoadFailed, &InterstitialAdsButton::EnableButton);
    Listen(news.onShowSucceeded, &InterstitialAdsButton::DisableButton);
    Listen(AdEvents::onInterstitialCooldownStarted, &InterstitialAdsButton::DisableButton);
    Listen(AdEvents::onInterstitialCooldownStarted, &InterstitialAdsButton::ShowCooldownFill);
    Listen(AdEvents::onInterstitialCooldownEnded, &InterstitialAdsButton::EnableButton);
    Listen(AdEvents::onInterstitialCooldownEnded, &InterstitialAdsButton::HideCooldownFill);
}

void InterstitialAdsButton::Show() { AdEvents::ShowInterstitialVideo(kLevelPastEveryGate); }

void InterstitialAdsButton::ShowCooldownFill() {
    if (!cooldownFill) return;
    // Ends an earlier run, so that two tweens do not pull at one fillAmount when a cooldown
    // restarts.
    Tweens::Kill(*cooldownFill);
    cooldownFill->SetEnabled(true);
    cooldownFill->fillAmount = 1;
    Tweens::To(*cooldownFill, cooldownFill->fillAmount, 0.0f,
               static_cast<float>(AdsManager::Instance()->InterstitialCooldown()));
}

void InterstitialAdsButton::HideCooldownFill() {
    if (!cooldownFill) return;
    cooldownFill->SetEnabled(false);
    cooldownFill->fillAmount = 0;
    Tweens::Kill(*cooldownFill);
}

}  // namespace Ads
