/*
 * Replaces the intact model with broken pieces, pushes them apart a moment later and then reports
 * the destruction. StartExplode runs all of it as one routine. IsDestroyed() turns true at its
 * start, whereas the BarricadeDestroy event comes last, after the pieces have been pushed.
 */
#include "battle/props/Barricade.h"

#include "core/events/BattleEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Destruction.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"

namespace Props {

using namespace Engine;

namespace {

constexpr float kScatterDelay = 0.05f;  // seconds of game time

}  // namespace

void Barricade::OnStart() {
    if (destroyedModel) destroyedModel->SetActive(false);
}

void Barricade::OnDrawGizmos(bool selected) {
    if (!selected) return;
    Gizmos::SetColor(kWhite);
    Gizmos::DrawWireSphere(Owner().Position() + explosionOffset, explosionRadius);
}

Routine Barricade::Explode() {
    _isDestroyed = true;
    if (defaultModel) defaultModel->SetActive(false);
    if (destroyedModel) {
        // The pieces must be active before ScatterPieces looks for them, because it finds them by
        // their colliders in the physics world.
        destroyedModel->SetActive(true);
        for (const Object* piece : destroyedModel->Children()) {
            if (auto* fragment = piece->Get<Fragment>()) fragment->Activate();
        }
    }

    co_await Seconds(kScatterDelay);
    if (destroyedModel) ScatterPieces();
    if (explosionEffects) explosionEffects->Play();
    Events::BattleEvents::BarricadeDestroy(*this);
}

void Barricade::ScatterPieces() {
    const Vec3 position = Owner().Position();
    for (const Collider* collider : Physics::OverlapSphere(position, explosionRadius)) {
        // The sphere may also hold units and other props; only bodies within destroyedModel are
        // pushed.
        Rigidbody* body = collider->Owner().IsWithin(*destroyedModel) ? collider->Body() : nullptr;
        if (body) body->AddExplosionForce(explosionForce, position + explosionOffset, explosionRadius, upwardForce);
    }
}

}  // namespace Props
