#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Soldiers {

// Switches the renderer on its object between its own material and those for a hit and for death.
class SoldierRenderer : public Engine::Component {
public:
    void SetMaterials(std::optional<Engine::Material> hitMaterial, std::optional<Engine::Material> dieMaterial);

    void Orig();
    void Hit() { Show(_hitMat); }
    void Die() { Show(_dieMat); }

    // Fade the renderer's own material, seen or not, over seconds of game time.
    void FadeOut(float duration) { Fade(0, duration); }
    void FadeIn(float duration) { Fade(1, duration); }

private:
    void OnCreate() override;

    void Show(const std::optional<Engine::Material>& material);
    void Fade(float alpha, float duration);

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Material _origMat;
    std::optional<Engine::Material> _hitMat;
    std::optional<Engine::Material> _dieMat;
    bool _showsOrig = true;
};

}  // namespace Soldiers
