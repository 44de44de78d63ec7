/*
 * Lays flat marks on the ground and fades them. ScorchMark shows or hides its own decal, and
 * probes for ground only when showing it.
 */
#include "player/projectiles/ScorchMark.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Weapons {

using namespace Engine;

namespace {

// Metres.
constexpr float kScorchProbeHeight = 1;
constexpr float kProbeLength = 100;
constexpr float kDecalClearance = 0.05f;

constexpr Vec3 kFlatAngles{90, 0, 0};

}  // namespace

void LayOnGround(Object& decal, float fromHeight, LayerMask ground) {
    const Ray down{Flat(decal.Position()) + kUp * fromHeight, -kUp};
    // If the ray finds no ground, the decal keeps its position and is still laid flat.
    if (const auto hit = Physics::Raycast(down, kProbeLength, ground)) {
        decal.SetPosition(hit->point + kUp * kDecalClearance);
    }
    decal.SetEulerAngles(kFlatAngles);
}

void FadeDecal(Renderer& decal, float delay, float duration) {
    // A fade still running would write the same alpha as the new one, which starts from the
    // current value.
    Tweens::Kill(decal);
    Tweens::To(decal, decal.material.color.a, 0.0f, {duration, delay, Ease::Linear});
}

void ScorchMark::Reposition(bool enable) {
    if (auto* decal = Owner().Get<Renderer>()) decal->SetEnabled(enable);
    if (enable) LayOnGround(Owner(), kScorchProbeHeight, groundLayer);
}

}  // namespace Weapons
