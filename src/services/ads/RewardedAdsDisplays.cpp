/*
 * Holds two independent displays for rewarded ads. The listener mirrors availability onto an
 * object, a button or a label, as its mode says; the responder writes a video's progress into a
 * label and hides it again after the outcome.
 */
#include "services/ads/RewardedAdsDisplays.h"

#include "core/utilities/CustomLogger.h"
#include "engine/tween/Tween.h"
#include "providers/Providers.h"

namespace Ads {

using namespace Engine;

namespace {

constexpr float kColorSeconds = 0.4f;
constexpr Duration kOutcomeShown = Seconds(3);

}  // namespace

// Keeps the label's own text before a report can replace it. The button and the object are both
// switched off whatever the mode, but later reports switch on only the one the mode names, so
// assign only that one.
void RewardedAdsListener::OnCreate() {
    if (text) _originalText = text->text;
    if (button) button->interactable = false;
    if (targetObject) targetObject->SetActive(false);
}

void RewardedAdsListener::OnEnable() {
    Listen(Providers::Current().ads.rewarded.onAvailabilityChanged,
           &RewardedAdsListener::RewardedVideoAvailabilityChangedEvent);
}

void RewardedAdsListener::RewardedVideoAvailabilityChangedEvent(bool available) {
    switch (ifNotAvailable) {
        case IfNotAvailable::DisableObject:
            if (targetObject) targetObject->SetActive(available);
            break;
        case IfNotAvailable::DisableButton:
            if (button) button->interactable = available;
            break;
        case IfNotAvailable::ChangeText:
            if (text) text->text = available ? _originalText : noAvailableAdsText;
            break;
    }
}

void RewardedAdsButtonResponder::OnStarted() {
    // No reset is scheduled here, so the dots stay until an outcome replaces them.
    ShowText("...", defaultColor);
    CustomLogger::Log(*this, "Started");
}

void RewardedAdsButtonResponder::OnCompleted() {
    ShowText("Reward: True", successColor);
    CustomLogger::Log(*this, "Completed");
    After(kOutcomeShown, &RewardedAdsButtonResponder::ResetText);
}

void RewardedAdsButtonResponder::OnFailed() {
    ShowText("Reward: False", failColor);
    CustomLogger::Log(*this, "Failed");
    After(kOutcomeShown, &RewardedAdsButtonResponder::ResetText);
}

void RewardedAdsButtonResponder::ResetText() {
    if (!text) return;
    // Hides the label but leaves its text; ShowText must enable it again before the next message
    // can be seen.
    text->SetEnabled(false);
    Tweens::To(*text, text->color, defaultColor, kColorSeconds);
}

void RewardedAdsButtonResponder::ShowText(std::string message, Color color) {
    if (!text) return;
    text->SetEnabled(true);
    text->text = std::move(message);
    Tweens::To(*text, text->color, color, kColorSeconds);
}

}  // namespace Ads
