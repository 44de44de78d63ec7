#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace Analytics {

// Tells the publisher of levels started, won and lost.
class OrvaneEventHandler final : public AnalyticsManager::Handler {
public:
    void Initialize() override;
    void LogLevelEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& eventInfo) override;
    void LogWaveEvent(AnalyticsProgressionEvent, const AnalyticsManager::LevelInfo&) override {}
    void LogCustomEvent(AnalyticsProgressionEvent) override {}
    void LogNetworkDisconnectedEvent(bool) override {}
};

// Sends everything but the level events to game analytics, as design events.
class DesignEventHandler final : public AnalyticsManager::Handler {
public:
    void Initialize() override { _initialized = true; }
    void LogLevelEvent(AnalyticsProgressionEvent, const AnalyticsManager::LevelInfo&) override {}
    void LogWaveEvent(AnalyticsProgressionEvent event, const AnalyticsManager::LevelInfo& eventInfo) override;
    void LogCustomEvent(AnalyticsProgressionEvent event) override;
    void LogNetworkDisconnectedEvent(bool connected) override;

private:
    bool _initialized = true;
};

}  // namespace Analytics
