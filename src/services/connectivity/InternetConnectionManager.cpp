/*
 * Turns the provider's connectivity signal into a log line, a game-wide event and an analytics
 * call.
 */
#include "services/connectivity/InternetConnectionManager.h"

#include "core/utilities/CustomLogger.h"
#include "providers/Providers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/connectivity/NetworkEvents.h"

namespace Managers {

void InternetConnectionManager::OnEnable() {
    Listen(Providers::Current().connectivity.onChanged, &InternetConnectionManager::NetworkStateChanged);
}

void InternetConnectionManager::NetworkStateChanged(bool connected, std::string_view message) {
    // The message goes no further than this log line; the game and analytics are given the flag
    // alone.
    CustomLogger::Log(*this, Engine::Format("{0}:{1}", connected, message));
    Events::NetworkEvents::NetworkConnectivityChanged(connected);
    Analytics::AnalyticsManager::LogNetworkConnectivityEvent(connected);
}

}  // namespace Managers
