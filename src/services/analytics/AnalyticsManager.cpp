/*
 * Hands each analytics event to the registered handlers in turn, within the caller's own call.
 * Level events are then echoed to listeners in the game, while wave events are written to the log
 * instead. The handler list lives outside the manager object, so sending needs no instance; only
 * adding a handler does.
 */
#include "services/analytics/AnalyticsManager.h"

#include <vector>

#include "engine/base/Log.h"

namespace Analytics {

using namespace Engine;

namespace {

using HandlerList = std::vector<std::shared_ptr<AnalyticsManager::Handler>>;

HandlerList& AnalyticsEventHandlers() { return Facility<HandlerList>(); }

void SendLevelEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& info,
                    Event<const AnalyticsManager::LevelInfo&>& echo) {
    // The loop walks the shared list itself, not a copy. Adding a handler from inside
    // LogLevelEvent could move the list's storage and leave the loop with invalid iterators.
    for (const auto& handler : AnalyticsEventHandlers()) handler->LogLevelEvent(event, info);
    echo.Raise(info);
}

void SendWaveEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& info, std::string_view line) {
    for (const auto& handler : AnalyticsEventHandlers()) handler->LogWaveEvent(event, info);
    Log::Info(Format(line, info.LevelNumber, info.WaveNumber));
}

}  // namespace

void AnalyticsManager::AddEventHandler(std::shared_ptr<Handler> handler) {
    // With no manager the handler is dropped, not queued, so add handlers once the manager exists.
    if (AnalyticsManager* manager = Instance()) manager->AddHandler(std::move(handler));
}

void AnalyticsManager::AddHandler(std::shared_ptr<Handler> handler) {
    // Duplicates are not filtered: a handler added twice gets each event twice.
    AnalyticsEventHandlers().push_back(std::move(handler));
}

void AnalyticsManager::AppStarted() {
    // Nothing is kept for handlers added later, so they must be registered before this call to
    // hear it.
    for (const auto& handler : AnalyticsEventHandlers()) handler->LogCustomEvent(AnalyticsProgressionEvent::AppStarted);
}

void AnalyticsManager::LevelStart(const LevelInfo& info) {
    SendLevelEvent(AnalyticsProgressionEvent::Started, info, AnalyticsEvents::OnLevelStart);
}

void AnalyticsManager::LevelComplete(const LevelInfo& info) {
    SendLevelEvent(AnalyticsProgressionEvent::Completed, info, AnalyticsEvents::OnLevelComplete);
}

void AnalyticsManager::LevelFail(const LevelInfo& info) {
    SendLevelEvent(AnalyticsProgressionEvent::Failed, info, AnalyticsEvents::OnLevelFail);
}

void AnalyticsManager::WaveStarted(const LevelInfo& info) {
    SendWaveEvent(AnalyticsProgressionEvent::WaveStarted, info, "wave_started_level_{0}_wave_{1}");
}

void AnalyticsManager::WaveCompleted(const LevelInfo& info) {
    SendWaveEvent(AnalyticsProgressionEvent::WaveCompleted, info, "wave_completed_level{0}_wave_{1}");
}

void AnalyticsManager::WaveFailed(const LevelInfo& info) {
    SendWaveEvent(AnalyticsProgressionEvent::WaveFailed, info, "wave_failed_level_{0}_wave_{1}");
}

void AnalyticsManager::LogNetworkConnectivityEvent(bool connected) {
    // Called for both states; the argument is true when the network is connected.
    for (const auto& handler : AnalyticsEventHandlers()) handler->LogNetworkDisconnectedEvent(connected);
}

}  // namespace Analytics
