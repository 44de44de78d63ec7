/*
 * Keeps the motion that the game asks for until the simulation takes it. Setters store the value
 * and raise _pushed, which Dynamics reads and clears in its next step; a change between kinematic
 * and moving has the body built anew instead. Forces and torques are turned into changes of
 * velocity at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Dynamics.h"

namespace Engine {
namespace {

constexpr float kMinMass = 0.001f;
constexpr float kMinTurningRadius = 0.1f;

Volume ShapeOf(const Object& object) {
    const Collider* collider = object.Get<Collider>();
    return collider ? collider->WorldVolume() : Volume{.center = object.Position()};
}

}  // namespace

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    Halt();
    Rebuild();
}

void Rigidbody::SetUseGravity(bool gravity) {
    if (gravity == _gravity) return;
    _gravity = gravity;
    _pushed = true;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_kinematic) return;
    // Shortens the vector but keeps its direction: 40 metres a second becomes 30.
    _velocity = MoveTowards(kZero, velocity, kMaxSpeed);
    _pushed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 spin) {
    if (_kinematic) return;
    _spin = MoveTowards(kZero, spin, kMaxSpin);
    _pushed = true;
}

// A force of 100 on 2 kilograms adds 100 * 0.02 / 2 = 1 metre a second.
void Rigidbody::AddForce(Vec3 force) { SetVelocity(_velocity + force * (kForceSeconds / std::max(mass, kMinMass))); }

// Taking every body for a solid ball is near enough for the tumble of a thrown one.
void Rigidbody::AddTorque(Vec3 torque) {
    const float radius = std::max(ShapeOf(Owner()).OuterRadius(), kMinTurningRadius);
    const float inertia = 0.4f * std::max(mass, kMinMass) * radius * radius;
    SetAngularVelocity(_spin + torque * (kForceSeconds / inertia));
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier) {
    const Volume shape = ShapeOf(Owner());
    const Vec3 nearest = shape.ClosestPoint(center);
    // With force 100 and radius 4, a nearest point 1 metre away gets 75, and one at 4 or more
    // nothing.
    const float strength = radius > 0 ? force * (1 - Clamp01(Distance(nearest, center) / radius)) : force;
    if (strength == 0) return;

    Vec3 direction = Normalized(shape.center - center + kUp * upwardModifier);
    // The push seems to come from the very centre, and no direction would mean no push.
    if (direction == kZero) direction = kUp;
    AddForce(direction * strength);
    AddTorque(Cross(nearest - shape.center, direction * strength));
}

void Rigidbody::OnDisable() {
    Halt();
    Rebuild();
}

void Rigidbody::Rebuild() {
    Collider* collider = Owner().Get<Collider>();
    if (collider && collider->IsLive() && !collider->IsTrigger()) Facility<Dynamics>().Rebuild(*collider);
}

void Rigidbody::Halt() { _velocity = _spin = kZero; }

}  // namespace Engine
