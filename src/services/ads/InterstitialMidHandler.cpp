/*
 * Turns the configured mid-level trigger into a running rule by adding the matching component to
 * its own object when the configuration is announced. After that it only counts and logs requests,
 * starting again from zero at each scene load. It must be enabled before the announcement, which
 * is its one source for the trigger.
 */
#include "services/ads/InterstitialMidHandler.h"

#include "core/events/ProgressionEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "services/ads/AdEvents.h"
#include "services/ads/InterstitialMidVariants.h"

namespace Ads {

using namespace Engine;

void InterstitialMidHandler::OnEnable() {
    Listen(AdEvents::onMidInterstitialConfigLoaded, &InterstitialMidHandler::OnConfigLoaded);
    Listen(AdEvents::onShowMidInterstitialVideo, &InterstitialMidHandler::OnShowIntersitialMidVideo);
    Listen(Events::ProgressionEvents::onSceneLoaded, &InterstitialMidHandler::ResetCount);
}

// Adds a rule without removing an earlier one, so the configuration should be announced once in
// this object's life.
void InterstitialMidHandler::OnConfigLoaded(AdsSettings::MidLevelTrigger configured) {
    using namespace InterstitialMidVariants;
    using enum AdsSettings::MidLevelTrigger;

    trigger = configured;
    CustomLogger::Log(*this, "Config loaded. Trigger: " + EnumName(trigger));
    switch (trigger) {
        case OnceEndOfWave: Owner().Add<InterstitialMidShowOnceEndOfWave>(); break;
        case InGameTimer: Owner().Add<InterstitialMidInGameTimer>(); break;
        case TimerAndGroupElimination: Owner().Add<InterstitialMidTimerAndGroupElimination>(); break;
        case FirstGroupEliminationAndEndOfWave: Owner().Add<InterstitialMidFirstGroupEliminationAndEndOfWave>(); break;
    }
}

void InterstitialMidHandler::OnShowIntersitialMidVideo(int level) {
    ++showCount;
    CustomLogger::Log(*this, Format("Triggered by {0} in Level {1}. Count: {2} ", EnumName(trigger), level, showCount));
}

}  // namespace Ads
