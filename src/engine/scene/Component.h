#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

// One behaviour of a scene object. It is "live" while it is enabled and its object is active in the hierarchy.
class Component : public Entity {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    // Removes this component alone, at the end of the frame. `Owner().Destroy()` removes the whole object.
    void Remove();

    // In the calls below a handler is a method of this component (`&Beacon::Flash`) or any other callable, and takes
    // either all of the event's arguments or none.

    // Hears the event until this component is disabled.
    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler) {
        _listeners.push_back(event.Connect(Callable(std::move(handler))));
    }

    // Hears the event, enabled or not, until this component is destroyed. This is how content wires up a button.
    template <class Handler, class... Args>
    void Bind(Event<Args...>& event, Handler handler) {
        _bindings.push_back(event.Connect(Callable(std::move(handler))));
    }

    // Runs the routine's first step at once. It ends when the object is deactivated or this component destroyed;
    // on an inactive object it does not start.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    // Calls the handler once, after the delay. The call outlives deactivation and ends silently with this component.
    template <class Handler>
    Timer After(Duration delay, Handler handler) {
        return Schedule(delay, Callable(std::move(handler)));
    }

protected:
    Component() = default;

private:
    friend class Object;
    friend class Scheduler;
    friend class Lifecycle;

    // The life cycle, in order. A scene or template copy is assembled whole; then all of its creation steps run, and
    // then all of its enable steps.
    virtual void OnValidate() {}  // once assembled, active or not: check and tidy what the builder set
    virtual void OnCreate() {}    // when the object is first active, even if this component is not enabled
    virtual void OnEnable() {}
    virtual void OnStart() {}                              // once, before the first per-frame step
    virtual void OnUpdate() { _updates = false; }          // every frame, also while paused
    virtual void OnLateUpdate() { _lateUpdates = false; }  // every frame, after animation and navigation
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it was created

    // Draws developers' aids with the debug shapes, when a tool asks for them.
    virtual void OnDrawGizmos(bool /*selected*/) {}

    template <class Handler>
    Handler Callable(Handler handler) {
        return handler;
    }

    template <class Method, class Class>
    auto Callable(Method Class::*method) {
        return [self = static_cast<Class*>(this), method]<class... Args>(
                   Args&&... args) -> decltype(void((std::declval<Class&>().*method)(std::forward<Args>(args)...))) {
            (self->*method)(std::forward<Args>(args)...);
        };
    }

    Timer Schedule(Duration delay, Callback call);

    Object* _owner = nullptr;
    bool _enabled = true;
    bool _live = false;
    bool _validated = false;
    bool _created = false;
    bool _started = false;
    bool _ended = false;

    // A component that does not override a per-frame step finds out in its first frame and is not called again.
    bool _updates = true;
    bool _lateUpdates = true;
    bool _inUpdateList = false;
    bool _inLateUpdateList = false;

    std::vector<Connection> _listeners;
    std::vector<Connection> _bindings;
    std::vector<RoutineHandle> _routines;
};

}  // namespace Engine
