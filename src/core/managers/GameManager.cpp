/*
 * Registers both analytics handlers before announcing the app's start, so that they are in place
 * for it. It then destroys the event system it finds, if there is one, and finishes the
 * singleton's own start.
 */
#include "core/managers/GameManager.h"

#include <memory>

#include "engine/ui/EventSystem.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventHandlers.h"

namespace Managers {

using Analytics::AnalyticsManager;

void GameManager::OnStart() {
    AnalyticsManager::AddEventHandler(std::make_shared<Analytics::OrvaneEventHandler>());
    AnalyticsManager::AddEventHandler(std::make_shared<Analytics::DesignEventHandler>());
    AnalyticsManager::AppStarted();

    // Every level brings its own.
    if (auto* eventSystem = Engine::World::Find<Engine::EventSystem>()) eventSystem->Owner().Destroy();
    Singleton::OnStart();
}

}  // namespace Managers
