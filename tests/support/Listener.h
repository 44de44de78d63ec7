#pragma once

#include <deque>
#include <vector>

#include "engine/base/Event.h"

namespace Testing {

// A fixture's ears. Each call listens from now until the test ends.
class Listener {
protected:
    template <class Handler, class... Args>
    void Hear(Engine::Event<Args...>& event, Handler handler) {
        _connections.push_back(event.Connect(std::move(handler)));
    }

    // A running count of the event's raises.
    template <class... Args>
    const int& Count(Engine::Event<Args...>& event) {
        int& count = _counts.emplace_back();
        Hear(event, [&count] { ++count; });
        return count;
    }

    // For the fixture's destructor: the handlers must not hear the engine shut down, as what they captured is gone.
    void StopListening() { _connections.clear(); }

private:
    std::deque<int> _counts;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Testing
