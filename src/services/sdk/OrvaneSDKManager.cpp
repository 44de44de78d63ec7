/*
 * Starts the publisher and passes its ready signal on to the game as two global events.
 */
#include "services/sdk/OrvaneSDKManager.h"

#include "core/events/LevelEvents.h"
#include "core/utilities/CustomLogger.h"
#include "providers/Providers.h"
#include "services/sdk/OrvaneSDKEvents.h"

namespace Managers {

void OrvaneSDKManager::Init() {
    Providers::Publisher& publisher = Providers::Current().publisher;
    // Bound before Initialize, so that a ready signal raised during that call is not missed.
    Bind(publisher.onReady, &OrvaneSDKManager::OnHalcyraReadyEvent);
    publisher.Initialize();
    CustomLogger::Log(*this, "Initialized");
}

void OrvaneSDKManager::OnHalcyraReadyEvent() {
    CustomLogger::Log(*this, "Halcyra is ready");
    Events::OrvaneSDKEvents::OnReady();
    Events::LevelEvents::OnConfigLoaded();
}

}  // namespace Managers
