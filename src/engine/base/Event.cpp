/*
 * Disconnecting only clears a handler's flag. Its slot stays in the list until a later prune, so a
 * Connection never needs the event itself and can outlive it.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace Engine {
namespace {

int liveConnections = 0;

}  // namespace

bool Detail::HandlerList::HasHandlers() const {
    return std::ranges::any_of(_handlers, [](const auto& handler) { return handler->connected; });
}

void Detail::HandlerList::Add(std::shared_ptr<Handler> handler) {
    // An event that is never raised must not grow for ever as its listeners come and go.
    if (_handlers.size() == _handlers.capacity()) Prune();
    _handlers.push_back(std::move(handler));
}

// Erasing during a raise would shift the slots that CallEach is indexing, so a nested raise leaves
// the removal to a later one.
void Detail::HandlerList::Prune() {
    if (_raising == 0) std::erase_if(_handlers, [](const auto& handler) { return !handler->connected; });
}

Connection::Connection(std::shared_ptr<Detail::Handler> handler) : _handler(std::move(handler)) { ++liveConnections; }

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the old handler would stay connected with nothing left to disconnect it.
        Disconnect();
        _handler = std::move(other._handler);
    }
    return *this;
}

void Connection::Disconnect() {
    if (!_handler) return;
    _handler->connected = false;
    _handler.reset();
    --liveConnections;
}

int Connection::LiveCount() { return liveConnections; }

}  // namespace Engine
