#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Weapons {

// Moves a decal onto the ground below it, looking down from `fromHeight`, and lays it flat.
void LayOnGround(Engine::Object& decal, float fromHeight, Engine::LayerMask ground);

// Fades a decal away, in place of any fade that is under way. Seconds of game time.
void FadeDecal(Engine::Renderer& decal, float delay, float duration);

// Lays the decal on its object onto the ground. It starts hidden.
class ScorchMark : public Engine::Component {
public:
    Engine::LayerMask groundLayer;

    void Reposition(bool enable);
    void EnableDecal() { Reposition(true); }
    void DisableDecal() { Reposition(false); }

private:
    void OnCreate() override { Reposition(false); }
};

}  // namespace Weapons
