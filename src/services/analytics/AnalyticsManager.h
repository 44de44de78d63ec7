#pragma once

#include <memory>
#include <string>

#include "core/utilities/Singleton.h"
#include "services/analytics/IAnalyticEventHandler.h"

namespace Analytics {

// Passes each analytics event to every back end, in the order in which they were added.
class AnalyticsManager : public Utilities::Singleton<AnalyticsManager> {
public:
    struct LevelInfo {
        std::string LevelName;  // empty for wave events
        float LevelNumber = 0;
        std::string SceneName;  // empty for wave events
        int WaveNumber = 0;     // counted from 1; 0 for level events
    };

    using Handler = IAnalyticEventHandler<LevelInfo>;

    // Never from inside a back end's own call.
    static void AddEventHandler(std::shared_ptr<Handler> handler);

    static void AppStarted();
    static void LevelStart(const LevelInfo& info);
    static void LevelComplete(const LevelInfo& info);
    static void LevelFail(const LevelInfo& info);
    static void WaveStarted(const LevelInfo& info);
    static void WaveCompleted(const LevelInfo& info);
    static void WaveFailed(const LevelInfo& info);
    static void LogNetworkConnectivityEvent(bool connected);

private:
    void AddHandler(std::shared_ptr<Handler> handler);
};

// Echoes the level events, after the back ends have had them.
struct AnalyticsEvents {
    AnalyticsEvents() = delete;

    static inline Engine::Event<const AnalyticsManager::LevelInfo&> OnLevelStart;
    static inline Engine::Event<const AnalyticsManager::LevelInfo&> OnLevelComplete;
    static inline Engine::Event<const AnalyticsManager::LevelInfo&> OnLevelFail;
};

}  // namespace Analytics
