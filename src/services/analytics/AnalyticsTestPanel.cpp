/*
 * Gives a test scene a button that turns its chosen progression into one AnalyticsManager call,
 * and a logger that writes the level events it hears into a label; the two share no state.
 */
#include "services/analytics/AnalyticsTestPanel.h"

#include "engine/base/Format.h"
#include "services/analytics/AnalyticsManager.h"

namespace Analytics {

void AnalyticsButton::OnClick() {
    // LevelNumber is not set here, so it keeps the default that LevelInfo gives it.
    const AnalyticsManager::LevelInfo info{.LevelName = "OrvaneSDK Test Scene",
                                           .SceneName = Engine::World::ActiveScene()};
    switch (progression) {
        case Progression::Started: return AnalyticsManager::LevelStart(info);
        case Progression::Completed: return AnalyticsManager::LevelComplete(info);
        case Progression::Failed: return AnalyticsManager::LevelFail(info);
    }
}

}  // namespace Analytics

namespace Utilities {

void OrvaneSDKTestLogger::OnEnable() {
    using Analytics::AnalyticsEvents;
    const auto show = [this](std::string_view pattern) {
        // The inner lambda keeps a view of the pattern, not a copy of its text; the string
        // literals passed below outlive it.
        return [this, pattern](const Analytics::AnalyticsManager::LevelInfo& info) {
            if (_text) _text->text = Engine::Format(pattern, info.LevelNumber, info.SceneName);
        };
    };
    Listen(AnalyticsEvents::OnLevelStart, show("Started: {0}, {1}"));
    Listen(AnalyticsEvents::OnLevelComplete, show("Complete: {0}, {1}"));
    Listen(AnalyticsEvents::OnLevelFail, show("Fail: {0}, {1}"));
}

}  // namespace Utilities
