/*
 * Ties a shape on an object to the index that searches use, to the trigger contacts and, when
 * solid, to the simulation. Enabling registers it and disabling takes it out again, while changes
 * of shape, surface or role go through one path that marks the index entry stale and rebuilds the
 * solid in the simulation. The id and slot that the index hands out tell the rest of the code
 * whether the collider is on and can be searched for.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Triggers.h"

namespace Engine {

Collider::Collider(Role role, Vec3 center, Vec3 halfCore, float radius)
    : _role(role), _center(center), _halfCore(glm::abs(halfCore)), _radius(std::max(radius, 0.0f)) {}

void Collider::SetTrigger(bool trigger) {
    // Sensors and swept spheres keep their role for life. The other two can switch even while off,
    // when the new role is all that needs storing.
    if (trigger == IsTrigger() || _role == Role::Sensor || _role == Role::Swept) return;
    _role = trigger ? Role::Trigger : Role::Solid;
    if (_id == 0) return;
    // Must be done here, because Changed passes over the simulation once the role is Trigger.
    if (trigger) Facility<Dynamics>().Remove(*this);
    Changed();
}

void Collider::SetSurface(const PhysicsMaterial& surface) {
    _surface = surface;
    Changed();
}

void Collider::SetRounding(float radius) {
    _radius = std::max(radius, 0.0f);
    Changed();
}

Rigidbody* Collider::Body() const { return Owner().Get<Rigidbody>(); }

Volume Collider::WorldVolume() const {
    const Object& object = Owner();
    const Vec3 scale = glm::abs(object.WorldScale());
    // A rounding has a single radius, so an uneven scale uses its largest part: radius 0.5 under
    // scale (1, 3, 2) becomes 1.5.
    return {.center = object.TransformPoint(_center),
            .rotation = object.Rotation(),
            .halfCore = _halfCore * scale,
            .radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void Collider::OnEnable() {
    Facility<ColliderIndex>().Add(*this);
    Facility<Triggers>().Add(*this);
    // The slot comes from the index, so Add must run first. Sensors and swept spheres get none and
    // are not watched for movement.
    if (_slot >= 0) Owner().Watch(*this);
    Changed();
}

void Collider::OnDisable() {
    if (!IsTrigger()) Facility<Dynamics>().Remove(*this);
    Owner().Unwatch(*this);
    Facility<Triggers>().Remove(*this);
    // Last, because this clears the id and the slot.
    Facility<ColliderIndex>().Remove(*this);
}

void Collider::OnMoved() { Facility<ColliderIndex>().MarkStale(_slot); }

void Collider::Changed() {
    if (_slot < 0) return;
    OnMoved();
    if (!IsTrigger()) Facility<Dynamics>().Rebuild(*this);
}

}  // namespace Engine
