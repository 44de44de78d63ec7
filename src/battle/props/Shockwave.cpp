/*
 * Finds the colliders within a blast's radius and applies one set of force, radius and lift to
 * whatever it reaches. Strike handles a single unit, while PushLooseBodies goes through a whole
 * overlap list.
 */
#include "battle/props/Shockwave.h"

#include "battle/units/SoldierEvents.h"
#include "engine/physics/Destruction.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Props {

using namespace Engine;

Rigidbody* LooseBodyOf(const Collider& collider) {
    Rigidbody* body = collider.Body();
    // Null stands for both "no body" and "a fragment", so one check is enough for the caller. The
    // Fragment is looked for on the collider's own object.
    return body && !collider.Owner().Get<Fragment>() ? body : nullptr;
}

std::vector<Collider*> Shockwave::Overlap() const { return Physics::OverlapSphere(center, radius); }

void Shockwave::Strike(Soldiers::SoldierEvents& unit, Object& source, int damage, std::string_view tag) const {
    unit.Impact(source, force, radius, upwardForce);
    unit.Hit(damage, tag);
}

void Shockwave::Push(Rigidbody& body) const { body.AddExplosionForce(force, center, radius, upwardForce); }

void Shockwave::PushLooseBodies(const std::vector<Collider*>& colliders) const {
    for (const Collider* collider : colliders) {
        if (Rigidbody* body = LooseBodyOf(*collider)) Push(*body);
    }
}

}  // namespace Props
