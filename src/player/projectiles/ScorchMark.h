#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Weapons {

// Lays the decal on its object onto the ground. It starts hidden.
class ScorchMark : public Engine::Component {
public:
    Engine::LayerMask groundLayer;

    // Moves a decal onto the ground below it, looking down from `fromHeight`, and lays it flat.
    static void LayOnGround(Engine::Object& decal, float fromHeight, Engine::LayerMask ground);

    void Reposition(bool enable);
    void EnableDecal() { Reposition(true); }
    void DisableDecal() { Reposition(false); }

    // Shows the decal at its first strength and then fades it away. Seconds of game time.
    void FadeOut(float delay, float duration);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Renderer> _renderer;
    float _origAlpha = 1;
};

}  // namespace Weapons
