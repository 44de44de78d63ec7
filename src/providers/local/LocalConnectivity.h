#pragma once

#include <optional>

#include "engine/base/Time.h"
#include "providers/Connectivity.h"

namespace Providers {

// Counts as connected while the machine has a running network interface other than its loopback. Sends no packet.
class LocalConnectivity final : public Connectivity {
public:
    // From now on this holds, whatever the interfaces say.
    void Pretend(bool connected);

    void Step();

private:
    std::optional<bool> _pretended;
    bool _connected = true;
    Engine::Deadline _nextCheck;
};

}  // namespace Providers
