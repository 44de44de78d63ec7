#pragma once

#include "engine/scene/Component.h"

namespace Player::Components {

// Turns the one finger that aims into taps, drags and releases, each with its place in reference pixels.
class PlayerInputHandler : public Engine::Component {
public:
    static inline Engine::Event<Engine::Vec2> OnTap;  // as the finger comes down, however long it then stays
    static inline Engine::Event<Engine::Vec2> OnDrag;
    static inline Engine::Event<Engine::Vec2> OnRelease;

    // Where the finger was in the frame before: during OnDrag, the start of this frame's movement.
    static Engine::Vec2 LastInputPos();

private:
    void OnUpdate() override;
};

}  // namespace Player::Components
