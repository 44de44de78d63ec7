#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class SimulatedDevice { None, NotchedPhone };

// Keeps its rectangle, whose parent covers the screen, clear of the notch and the system's bars.
class SafeArea : public Component {
public:
    // A debug build then lays out as on that device, unless the real one has insets of its own.
    static void Simulate(SimulatedDevice device);

private:
    void OnValidate() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit();

    Rect _insets{Vec2(-1), Vec2(-1)};  // as last applied: from the bottom left, and from the top right
};

}  // namespace Engine
