#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Lets the simulation move its object. Its shape is the first collider on the same object, and it moves only while
// that collider is on and solid. A kinematic body is moved by the game alone and ignores forces.
class Rigidbody : public Component {
public:
    static constexpr float kForceSeconds = 0.02f;  // a force acts as the impulse it would give in this time
    static constexpr float kMaxSpeed = 30;         // metres a second
    static constexpr float kMaxSpin = 14;          // radians a second

    // Read when the body starts to move.
    float mass = 1;                // kilograms
    bool hitsOtherBodies = false;  // otherwise only scenery stops it, which keeps a heap of bodies cheap

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);  // a body that becomes kinematic loses its motion

    void SetUseGravity(bool gravity);

    Vec3 Velocity() const { return _velocity; }
    Vec3 AngularVelocity() const { return _spin; }  // radians a second
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 spin);

    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);

    // Pushes the nearest point of the body away from `center`. The force falls off linearly to nothing at `radius`
    // (0: no fall-off), and seems to come from `upwardModifier` metres below the centre.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0);

private:
    friend class Dynamics;

    void OnEnable() override { Rebuild(); }
    void OnDisable() override;

    void Rebuild();
    void Halt();

    bool _kinematic = false;
    bool _gravity = true;
    Vec3 _velocity;
    Vec3 _spin;
    bool _pushed = false;  // the game has changed the motion since the last step
};

}  // namespace Engine
