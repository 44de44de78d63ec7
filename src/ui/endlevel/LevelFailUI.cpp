/*
 * Runs the screen for a lost level. Show puts up the video offers, a started video hides them, and
 * a failed one brings them back. Declining leads through an interstitial to a retry. Reviving the
 * troops and skipping the level are handled by two small classes of their own.
 */
#include "ui/endlevel/LevelFailUI.h"

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/level/LevelManager.h"
#include "services/ads/AdEvents.h"

namespace UI {

using Events::UIEvents;
using Managers::Level::LevelManager;

void LevelFailUI::OnEnable() { Listen(Events::LevelEvents::onLevelFailed, &LevelFailUI::Show); }

void LevelFailUI::Show() {
    SetOffersActive(true);
    // The button to decline appears when the fade has finished, later than the offers.
    FadeIn({}, [this] { skipOfferButton->Show(); });
}

void LevelFailUI::AdStarted() {
    SetOffersActive(false);
    skipOfferButton->Hide();
}

void LevelFailUI::AdFailed() {
    SetOffersActive(true);
    skipOfferButton->Show();
}

void LevelFailUI::AdOfferSkipped() {
    SetOffersActive(false);
    Ads::AdEvents::ShowInterstitialVideo(LevelManager::Instance()->LevelCount());
    RetryLevel();
}

void LevelFailUI::SetOffersActive(bool active) {
    for (const auto& offer : rvButtons) offer->Owner().SetActive(active);
}

// RetryLevelClicked is handed over as a callback, not called here, so the curtain decides when the
// retry happens.
void LevelFailUI::RetryLevel() { UIEvents::ShowCurtain(true, UIEvents::RetryLevelClicked); }

void LevelFailUIReviveTroops::ReviveAllies() {
    Events::BattleEvents::ReviveBlueSoldiers();
    FailScreen().HideScreen();
}

void LevelFailUISkipLevel::SkipLevel() { LevelManager::Instance()->Next(); }

void _Temp::TemporaryRetryUI::OnStart() {
    _canvas = Owner().Get<Engine::Canvas>();
    if (_canvas) _canvas->SetEnabled(true);
    _clicked = false;
}

void _Temp::TemporaryRetryUI::OnRetryClicked() {
    // Repeated clicks end here; OnStart clears the flag.
    if (std::exchange(_clicked, true)) return;
    UIEvents::RetryLevelClicked();
    Events::LevelEvents::LevelFailed();
}

}  // namespace UI
