#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Prefetch.h"

namespace Engine {

namespace Detail {

struct Handler {
    bool connected = true;
};

// The part of an event that does not depend on its arguments.
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    bool HasHandlers() const;

protected:
    void Add(std::shared_ptr<Handler> handler);

    template <class Call>
    void CallEach(Call call) {
        // Each handler lives on its own in the heap, and a battle-wide event has a thousand of them: fetch the flag
        // and the call of one a few places ahead.
        constexpr std::size_t kAhead = 4;
        constexpr std::size_t kHandlerBytes = sizeof(Handler) + sizeof(std::function<void()>);
        bool sawDisconnected = false;
        ++_raising;
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) {
            if (i + kAhead < count) Prefetch(_handlers[i + kAhead].get(), kHandlerBytes);
            if (_handlers[i]->connected) {
                call(*_handlers[i]);
            } else {
                sawDisconnected = true;
            }
        }
        --_raising;
        if (sawDisconnected) Prune();
    }

private:
    void Prune();

    std::vector<std::shared_ptr<Handler>> _handlers;
    int _raising = 0;
};

}  // namespace Detail

// Keeps one handler on one event for as long as it lives. It may safely outlive the event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Detail::Handler> handler);
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();

    // Handlers connected to any event, for leak checks.
    static int LiveCount();

private:
    std::shared_ptr<Detail::Handler> _handler;
};

// An ordered list of handlers. A raise calls those that the event had when the raise began, skipping any that were
// removed meanwhile; a handler may raise again. Components use Listen or Bind rather than Connect.
template <class... Args>
class Event : public Detail::HandlerList {
public:
    // The handler takes either all of the event's arguments or none.
    template <class Callable>
    Connection Connect(Callable callable) {
        auto handler = std::make_shared<TypedHandler>();
        if constexpr (std::is_invocable_v<Callable&, Args&...>) {
            handler->call = std::move(callable);
        } else {
            handler->call = [callable = std::move(callable)](Args&...) mutable { callable(); };
        }
        Add(handler);
        return Connection(std::move(handler));
    }

    void Raise(Args... args) {
        CallEach([&](Detail::Handler& handler) { static_cast<TypedHandler&>(handler).call(args...); });
    }

private:
    struct TypedHandler : Detail::Handler {
        std::function<void(Args&...)> call;
    };
};

using Callback = std::function<void()>;

}  // namespace Engine
