#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Soldiers {
class SoldierEvents;
}

namespace Props {

// The collider's rigid body, unless it is a fragment: those are thrown by the destruction's own blasts.
Engine::Rigidbody* LooseBodyOf(const Engine::Collider& collider);

// What every kind of blast has in common.
struct Shockwave {
    Engine::Vec3 center;
    float force = 0;
    float radius = 0;       // metres
    float upwardForce = 0;  // metres by which the push seems to come from below the centre

    std::vector<Engine::Collider*> Overlap() const;

    // The impact comes first, so that a unit that dies of the hit is thrown by it.
    void Strike(Soldiers::SoldierEvents& unit, Engine::Object& source, int damage, std::string_view tag) const;

    void Push(Engine::Rigidbody& body) const;
    void PushLooseBodies(const std::vector<Engine::Collider*>& colliders) const;
};

}  // namespace Props
