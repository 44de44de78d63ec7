#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class Joint;

// Private to physics: the Bullet world, which holds the solid colliders and nothing else. One with a moving
// Rigidbody is a body there, and any other is scenery. While nothing moves, Bullet is not even stepped.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    // Has the collider built afresh by the next step, when the game has finished changing it.
    void Rebuild(Collider& collider);
    void Remove(const Collider& collider);

    void Step(float seconds);
    int AwakeCount() const;

private:
    struct Simulation;
    struct Solid;

    // A limb that has no body of its own, and keeps its pose in the space of the body that it hangs from.
    struct StiffLimb {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
    };

    void BuildPending();
    void Build(Collider& collider, bool crowded);
    Solid* HolderOf(const Joint& joint) const;
    bool Stiffen(Collider& limb);
    void Link(Solid& limb);
    void WakeAround(const Solid& solid);
    void ReadObject(Solid& solid);
    static void WriteObject(Solid& solid, float seconds);

    std::unique_ptr<Simulation> _simulation;
    std::map<std::uint64_t, std::unique_ptr<Solid>> _solids;  // by the collider's serial
    std::vector<Solid*> _moving;                              // parents before their children
    std::vector<Ref<Collider>> _pending;
};

}  // namespace Engine
