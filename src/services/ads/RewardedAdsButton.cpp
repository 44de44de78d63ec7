/*
 * Runs a button that offers a rewarded video. Availability reports drive how it looks and whether
 * it can be clicked; a click sends one request carrying three callbacks, and these come back as
 * onStarted, onCompleted and onFailed. The _triggered flag links the two ends: the click sets it,
 * and the outcomes or a revive clear it. The developer entry points use the same outcome methods
 * without making a request.
 */
#include "services/ads/RewardedAdsButton.h"

#include "core/events/BattleEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "providers/Providers.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsManager.h"

namespace Ads {

using namespace Engine;

namespace {

constexpr Duration kSimulatedVideo = Seconds(0.5f);

RewardedAdsEditorSimulation Simulation() { return AdsManager::Instance()->Settings().editorOverride.simulation; }

}  // namespace

void RewardedAdsButtonSecondaryGraphics::OnAvailabilityChangedEvent(bool isAvailable) const {
    if (image) image->sprite = isAvailable ? available : unavailable;
}

void RewardedAdsButton::OnEnable() {
    Listen(Providers::Current().ads.rewarded.onAvailabilityChanged,
           &RewardedAdsButton::RewardedVideoAvailabilityChangedEvent);
    Listen(Events::BattleEvents::onReviveBlueSoldiers, &RewardedAdsButton::OnRevived);
    ApplyCurrentAvailability();  // it heard no changes while it was disabled
}

void RewardedAdsButton::OnStart() {
    ClickHandler::OnStart();
    _triggered = false;
    // Applied after the base class has started, so availability has the last word here on whether
    // the button can be clicked.
    ApplyCurrentAvailability();
}

void RewardedAdsButton::OnClick() {
    // The exchange sets the flag and returns its old value: the first click reads false and goes
    // on, a second reads true and stops.
    if (std::exchange(_triggered, true)) return;

    // The level may end while the video is open.
    const auto whileAlive = [self = Ref(*this)](void (RewardedAdsButton::*outcome)()) {
        return [self, outcome] {
            if (self) (self.Get()->*outcome)();
        };
    };
    AdEvents::ShowRewardedVideo(RewardedAdsPlacement::GetName(placement), whileAlive(&RewardedAdsButton::AdStarted),
                                whileAlive(&RewardedAdsButton::AdCompleted), whileAlive(&RewardedAdsButton::AdFailed));
}

void RewardedAdsButton::AdStarted() { onStarted.Raise(); }

void RewardedAdsButton::AdCompleted() {
    // Cleared before the event is raised, so listeners find the button already armed. AdFailed
    // keeps the same order.
    if (resetTriggerOnSuccess) _triggered = false;
    onCompleted.Raise();
}

void RewardedAdsButton::AdFailed() {
    _triggered = false;
    onFailed.Raise();
}

void RewardedAdsButton::ApplyCurrentAvailability() {
    RewardedVideoAvailabilityChangedEvent(Providers::Current().ads.IsRewardedVideoAvailable());
}

void RewardedAdsButton::RewardedVideoAvailabilityChangedEvent(bool isAvailable) {
    SetInteractable(isAvailable);
    if (availableObject) availableObject->SetActive(isAvailable);
    if (unavailableObject) unavailableObject->SetActive(!isAvailable);
    for (const auto& graphics : secondaryGraphics) graphics.OnAvailabilityChangedEvent(isAvailable);
}

void RewardedAdsButton::DebugCheckAvailability() {
    // Only the look changes, and the next real availability report replaces it.
    RewardedVideoAvailabilityChangedEvent(Simulation() != RewardedAdsEditorSimulation::NotAvailable);
}

// Skips OnClick, so _triggered is not set here. The outcome arrives half a second later through
// AdCompleted or AdFailed, and listeners are told as they would be after a real video.
void RewardedAdsButton::EditorCallback() {
    const RewardedAdsEditorSimulation simulation = Simulation();
    onStarted.Raise();
    if (simulation == RewardedAdsEditorSimulation::AlwaysSucceed) {
        After(kSimulatedVideo, &RewardedAdsButton::AdCompleted);
    }
    if (simulation == RewardedAdsEditorSimulation::AlwaysFail) After(kSimulatedVideo, &RewardedAdsButton::AdFailed);
    CustomLogger::Log(*this, Format("Placement {0}, {1}", EnumName(placement), EnumName(simulation)));
}

Color RewardedAdsButton::GetPlacementColor() { return AdsSettings::GetEditorOnlyColor(); }

}  // namespace Ads
