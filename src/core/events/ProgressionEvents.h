#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/base/Event.h"

namespace Events {

// Where the present level stands: SceneLoaded, Started, then Completed or Failed. The one hub that remembers.
struct ProgressionEvents {
    ProgressionEvents() = delete;

    static inline Engine::Event<> onSceneLoaded;
    static inline Engine::Event<> onStarted;
    static inline Engine::Event<> onCompleted;
    static inline Engine::Event<> onFailed;
    static inline Engine::Event<> onEnded;  // follows both onCompleted and onFailed
    static inline Engine::Event<> onRetry;

    // Raises the value's event, then logs it.
    static void SetProgress(Enums::Progress progress);
    static Enums::Progress GetProgress();
    static bool Ended(Enums::Progress progress);

private:
    static void TriggerEndEvent();
    static Engine::Event<>& Action(Enums::Progress progress);
    static std::string Message(Enums::Progress progress);
};

// Reserved for news of the themes.
struct ThemeProgressionEvents {
    ThemeProgressionEvents() = delete;
};

}  // namespace Events
