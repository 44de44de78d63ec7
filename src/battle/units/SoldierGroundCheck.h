#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Soldiers {

// Kills a unit that has lost the ground under it, as on a falling bridge.
class SoldierGroundCheck : public Engine::Component {
public:
    Engine::Vec3 offset;       // of the test sphere from the unit, in world space
    Engine::LayerMask layers;  // what counts as ground
    float radius = 0.5f;       // metres
    Engine::Color gizmo{1, 0, 1, 1};

    // Starts the testing; the unit's first destination does so.
    void Init() { _initialized = true; }
    Engine::Vec3 GetCenter() const { return Owner().Position() + offset; }

private:
    void OnUpdate() override;
    void OnDrawGizmos(bool selected) override;

    void Fall();

    bool _initialized = false;
    bool _hasFallen = false;
};

}  // namespace Soldiers
