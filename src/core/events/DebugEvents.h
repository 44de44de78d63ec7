#pragma once

#include "engine/base/Event.h"

namespace Events {

// Requests from the debug panels.
struct DebugEvents {
    DebugEvents() = delete;

    static inline Engine::Event<int> onDebugSkipLevel;

    static void OnDebugSkiplevel(int level) { onDebugSkipLevel.Raise(level); }
};

}  // namespace Events
