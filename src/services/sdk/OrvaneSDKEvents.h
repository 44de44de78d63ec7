#pragma once

#include "engine/base/Event.h"

namespace Events {

struct OrvaneSDKEvents {
    OrvaneSDKEvents() = delete;

    static inline Engine::Event<> onReady;  // the publisher can be used from now on

    static void OnReady() { onReady.Raise(); }
};

}  // namespace Events
