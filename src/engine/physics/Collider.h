#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class Rigidbody;

// Implemented by a component that wants the trigger contacts of the colliders on its own object. A collider switched
// on inside a trigger enters afresh; one switched off or destroyed sends no exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

// The shape of an object for rays, overlaps, triggers and bodies. `SetEnabled` switches it on and off.
// A solid collider stops rigid bodies. A trigger stops nothing and costs the simulation nothing, so whatever walks or
// drives about should be one. Sizes are in the object's own space.
class Collider : public Component, private MoveWatcher {
public:
    bool IsTrigger() const { return _role != Role::Solid; }
    void SetTrigger(bool trigger);

    const PhysicsMaterial& Surface() const { return _surface; }
    void SetSurface(const PhysicsMaterial& surface);

    Vec3 Center() const { return _center; }
    // The rigid body on the same object, if there is one.
    Rigidbody* Body() const;

    // These see the object as it stands now, whether or not the collider is on.
    Volume WorldVolume() const;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

protected:
    enum class Role { Solid, Trigger, Sensor, Swept };

    Collider(Role role, Vec3 center, Vec3 halfCore, float radius);

    void SetRounding(float radius);

private:
    friend class ColliderIndex;
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void Changed();

    Role _role;
    Vec3 _center;
    Vec3 _halfCore;
    float _radius;
    PhysicsMaterial _surface;

    std::uint32_t _id = 0;  // new each time it is switched on, and rising; 0 while it is off
    int _slot = -1;         // its place in the index
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(Role::Solid, center, size / 2.0f, 0) {}
};

// Upright. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = kZero)
        : Collider(Role::Solid, center, kUp * std::max(height / 2 - radius, 0.0f), radius) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : SphereCollider(Role::Solid, radius, center) {}

    void SetRadius(float radius) { SetRounding(radius); }

protected:
    SphereCollider(Role role, float radius, Vec3 center) : Collider(role, center, kZero, radius) {}
};

// A trigger that only looks: it reports to its own object alone, and no ray, overlap or other trigger finds it.
// That makes it cheap however large it is. Among hundreds of others it may report up to three frames late.
class SensorSphere : public SphereCollider {
public:
    // It senses only objects with one of these tags; with none, every object. Read when it is switched on.
    std::vector<std::string> tags;

    explicit SensorSphere(float radius = 0.5f, std::vector<std::string> sensedTags = {})
        : SphereCollider(Role::Sensor, radius, kZero), tags(std::move(sensedTags)) {}
};

// A trigger for what flies fast. Each step sweeps it from where it last was (or was switched on) to where it is, and
// reports what it enters, nearest first, to both objects, with its own object standing at the contact. If a listener
// switches it off, the object stays there. It reports no exits, and no ray, overlap or other sweep finds it.
class SweptSphere : public SphereCollider {
public:
    explicit SweptSphere(float radius = 0.1f) : SphereCollider(Role::Swept, radius, kZero) {}
};

}  // namespace Engine
