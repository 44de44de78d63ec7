#include "content/units/DeathTumble.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kKnockBack = 2.5f;   // metres a second
constexpr float kKnockUp = 2.5f;     // metres a second
constexpr float kTumbleSpin = 6;     // radians a second
constexpr float kTumbleSpread = 55;  // degrees either side of straight back

}  // namespace

void DeathTumble::OnEnable() { Run(Tumble()); }

Routine DeathTumble::Tumble() {
    co_await NextFrame();  // the limbs come loose after this object is switched on

    const Vec3 away = Euler(0, Random().Range(-kTumbleSpread, kTumbleSpread), 0) * -body->Forward();
    const Vec3 spin = Cross(kUp, away) * kTumbleSpin;
    const Vec3 hips = Owner().Position();
    for (Collider* limb : body->GetAllInChildren<Collider>()) {
        Rigidbody& motion = *limb->Body();
        const Vec3 swing = Cross(spin, limb->WorldBounds().Center() - hips);
        motion.SetVelocity(motion.Velocity() + away * kKnockBack + kUp * kKnockUp + swing);
        motion.SetAngularVelocity(motion.AngularVelocity() + spin);
    }
}

}  // namespace Content
