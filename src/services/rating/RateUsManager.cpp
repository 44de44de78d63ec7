/*
 * Compares the level count with the trigger list in the settings after each scene load and, on a
 * match, schedules a review request; Request can also be called directly, which skips both the
 * check and the delay.
 */
#include "services/rating/RateUsManager.h"

#include "core/data/DataManager.h"
#include "core/events/ProgressionEvents.h"
#include "core/utilities/CustomLogger.h"

namespace Rating {

void RateUsManager::OnCreate() {
    _requester = Owner().Get<ReviewFlowRequester>();
    _placeholder = Owner().Get<ReviewFlowPlaceholder>();
    Singleton::OnCreate();
}

void RateUsManager::OnEnable() { Listen(Events::ProgressionEvents::onSceneLoaded, &RateUsManager::ShowInLevels); }

void RateUsManager::ShowInLevels() {
    if (!settings) return;
    const int level = Managers::Data::DataManager::Instance()->Progress().LevelCount();
    for (const int trigger : settings->rateUsLevelTrigger) {
        // The scan goes on after a match, so a level listed twice schedules two requests.
        if (trigger == level) After(Engine::Seconds(settings->rateUsDelay), &RateUsManager::Request);
    }
}

void RateUsManager::Request() {
    if (!_requester) return;
    _requester->Run(_requester->RequestReview());
    CustomLogger::Log(*this, "App rate request initiated");
}

}  // namespace Rating
