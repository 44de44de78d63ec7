#pragma once

#include <string_view>

namespace Providers {

// Collects named events for the designers. It never reports a failure.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void SendDesignEvent(std::string_view name) = 0;
};

}  // namespace Providers
