#include "player/projectiles/ScorchMark.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Weapons {

using namespace Engine;

namespace {

constexpr float kScorchProbeHeight = 1;
constexpr float kProbeLength = 100;
constexpr float kDecalClearance = 0.05f;
constexpr Vec3 kFlatAngles{90, 0, 0};

}  // namespace

void ScorchMark::LayOnGround(Object& decal, float fromHeight, LayerMask ground) {
    const Ray down{Flat(decal.Position()) + kUp * fromHeight, -kUp};
    if (const auto hit = Physics::Raycast(down, kProbeLength, ground)) {
        decal.SetPosition(hit->point + kUp * kDecalClearance);
    }
    decal.SetEulerAngles(kFlatAngles);
}

void ScorchMark::OnCreate() {
    _renderer = Owner().Get<Renderer>();
    if (_renderer) _origAlpha = _renderer->material.color.a;
    Reposition(false);
}

void ScorchMark::Reposition(bool enable) {
    if (_renderer) _renderer->SetEnabled(enable);
    if (enable) LayOnGround(Owner(), kScorchProbeHeight, groundLayer);
}

void ScorchMark::FadeOut(float delay, float duration) {
    if (!_renderer) return;
    Tweens::Kill(*_renderer);
    _renderer->material.color.a = _origAlpha;
    Tweens::To(*_renderer, _renderer->material.color.a, 0.0f, {duration, delay, Ease::Linear});
}

}  // namespace Weapons
