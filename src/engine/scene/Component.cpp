/*
 * Passes a component's requests on to the shared Lifecycle and Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set first, since Reconcile derives from it whether the component is live.
    _enabled = enabled;
    Facility<Lifecycle>().Reconcile(*this);
}

void Component::Remove() { Facility<Lifecycle>().DestroyLater(*this); }

RoutineHandle Component::Run(Routine routine) {
    // The object's activity decides, not `_enabled`, so a disabled component can still start
    // routines.
    if (!_owner->ActiveInHierarchy()) return {};
    return Facility<Scheduler>().Run(*this, std::move(routine));
}

void Component::StopRoutines() {
    for (RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

Timer Component::Schedule(Duration delay, Callback call) {
    return Facility<Scheduler>().After(*this, delay, std::move(call));
}

}  // namespace Engine
