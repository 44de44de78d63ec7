/*
 * Offers one global event for connection changes, so that listeners need not know who detects
 * them.
 */
#pragma once

#include "engine/base/Event.h"

namespace Events {

struct NetworkEvents {
    NetworkEvents() = delete;

    static inline Engine::Event<bool> onNetworkConnectivityChanged;  // true: connected

    static void NetworkConnectivityChanged(bool connected) { onNetworkConnectivityChanged.Raise(connected); }
};

}  // namespace Events
