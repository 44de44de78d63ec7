#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace Providers {

// Watches the network. The device counts as connected until it says otherwise.
class Connectivity {
public:
    Engine::Event<bool, std::string_view> onChanged;  // connected, and why it thinks so

    virtual ~Connectivity() = default;
};

}  // namespace Providers
