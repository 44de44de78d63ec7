/*
 * Keeps a copy of the material the renderer starts with, and fades that copy's alpha even while a
 * hit or death material is on show.
 */
#include "battle/health/SoldierRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Soldiers {

using namespace Engine;

void SoldierRenderer::OnCreate() {
    _renderer = Owner().Get<Renderer>();
    if (_renderer) _origMat = _renderer->material;
}

void SoldierRenderer::SetMaterials(std::optional<Material> hitMaterial, std::optional<Material> dieMaterial) {
    _hitMat = hitMaterial;
    _dieMat = dieMaterial;
}

void SoldierRenderer::Orig() {
    _showsOrig = true;
    if (_renderer) _renderer->material = _origMat;
}

void SoldierRenderer::Show(const std::optional<Material>& material) {
    if (!_renderer || !material) return;
    _showsOrig = false;
    _renderer->material = *material;
}

void SoldierRenderer::Fade(float alpha, float duration) {
    if (!_renderer) return;
    // A FadeIn(0) on revival must not be undone by a fade-out still under way.
    Tweens::Kill(*this);
    // Writes the changed alpha to the renderer at each step, but just while the original shows;
    // under a hit material the fade runs on unseen and appears with the next Orig().
    Tweens::To(*this, _origMat.color.a, alpha, duration).OnUpdate([this] {
        if (_showsOrig) Orig();
    });
}

}  // namespace Soldiers
