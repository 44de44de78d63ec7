/*
 * Splits the analytics between two back ends. One reports level results to the publisher, the
 * other sends wave, custom and connection events to game analytics as named design events. Both
 * look up the current provider at each call and keep no reference to it.
 */
#include "services/analytics/EventHandlers.h"

#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"
#include "providers/Providers.h"

namespace Analytics {

using namespace Engine;

void OrvaneEventHandler::Initialize() { Log::Info("[OrvaneEventHandler] initialized"); }

void OrvaneEventHandler::LogLevelEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& eventInfo) {
    Providers::Publisher& publisher = Providers::Current().publisher;
    // Cutting the fraction off first means that a level number of 7.9 is reported as 7, where
    // rounding alone would give 8.
    const int level = RoundToInt(std::trunc(eventInfo.LevelNumber));
    switch (event) {
        case AnalyticsProgressionEvent::Started: return publisher.NotifyLevelStarted(level);
        case AnalyticsProgressionEvent::Completed: return publisher.NotifyLevelCompleted(level, eventInfo.LevelName);
        case AnalyticsProgressionEvent::Failed: return publisher.NotifyLevelFailed(level, eventInfo.LevelName);
        // Progressions that are not about a level's result, such as WaveStarted, are dropped here.
        default: return;
    }
}

void DesignEventHandler::LogWaveEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& eventInfo) {
    if (!_initialized) return;
    Providers::Current().analytics.SendDesignEvent(
        Format("{0}_level_{1}_wave_{2}", EnumName(event), eventInfo.LevelNumber, eventInfo.WaveNumber));
}

void DesignEventHandler::LogCustomEvent(AnalyticsProgressionEvent event) {
    if (_initialized) Providers::Current().analytics.SendDesignEvent(EnumName(event));
}

void DesignEventHandler::LogNetworkDisconnectedEvent(bool connected) {
    Providers::Current().analytics.SendDesignEvent(connected ? "network_connected" : "network_disconnected");
}

}  // namespace Analytics
