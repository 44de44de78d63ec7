/*
 * Swaps a dying unit's whole model for loose parts, throws them outward and fades them once they
 * have lain for a while. OnStart records where each part sits, and a revive puts the parts back
 * from that record. Death and revival arrive through the unit's SoldierEvents. The delayed fade
 * runs as a routine, so a revive has to stop it before making the parts opaque again.
 */
#include "battle/health/DismembermentDeath.h"

#include "battle/health/SoldierRenderer.h"
#include "battle/units/SoldierEvents.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"

namespace Soldiers {

using namespace Engine;

namespace {

constexpr Duration kPartsLieFor = Seconds(7);
constexpr float kPartsFadeSeconds = 2;

}  // namespace

void DismembermentDeath::OnEnable() {
    SoldierEvents& events = *Owner().Get<SoldierEvents>();
    Listen(events.onDie, &DismembermentDeath::Die);
    Listen(events.onRevive, &DismembermentDeath::Revive);
}

void DismembermentDeath::OnStart() {
    const auto renderers = dismemberedModel->GetAllInChildren<SoldierRenderer>();
    _soldierRenderers.assign(renderers.begin(), renderers.end());
    GetPartsPositionAndRotation();
}

void DismembermentDeath::Die() {
    ragdollModel->SetActive(false);
    dismemberedModel->SetActive(true);
    if (explosionEffect) explosionEffect->Play();
    ApplyForce();
    Run(FadeOutMaterial());
}

void DismembermentDeath::Revive() {
    ragdollModel->SetActive(true);
    if (auto* animator = ragdollModel->Get<Animator>()) animator->SetEnabled(true);
    dismemberedModel->SetActive(false);
    ReturnPartsToOriginalPosition();
    FadeInMaterial();
}

void DismembermentDeath::ApplyForce() {
    const Vec3 center = Owner().Position() + explosionOffset;
    for (Rigidbody* part : dismemberedModel->GetAllInChildren<Rigidbody>()) {
        // Each part draws its own strength: an impactForce of 100 gives between 200 and 300, so
        // the parts don't fly off evenly.
        part->AddExplosionForce(Random().Range(2.0f, 3.0f) * impactForce, center, impactRadius, upwardForce);
        part->AddTorque(Owner().Forward() * Random().Range(100.0f, 200.0f));
    }
}

void DismembermentDeath::GetPartsPositionAndRotation() {
    for (const Object* part : dismemberedModel->Children()) {
        _partsPositions.push_back(part->LocalPosition());
        _partsRotations.push_back(part->LocalRotation());
    }
}

void DismembermentDeath::ReturnPartsToOriginalPosition() {
    // Relies on the children keeping the order and number they had in OnStart, since index i is
    // the only link between a part and its recorded pose.
    for (std::size_t i = 0; i < _partsPositions.size(); ++i) {
        Object& part = *dismemberedModel->Children()[i];
        part.SetLocalPosition(_partsPositions[i]);
        part.SetLocalRotation(_partsRotations[i]);
    }
}

Routine DismembermentDeath::FadeOutMaterial() {
    co_await kPartsLieFor;
    for (const Ref<SoldierRenderer>& renderer : _soldierRenderers) renderer->FadeOut(kPartsFadeSeconds);
}

void DismembermentDeath::FadeInMaterial() {
    // A unit revived within the seven seconds of kPartsLieFor still has its fade-out waiting,
    // which would otherwise start on the parts after this reset.
    StopRoutines();
    for (const Ref<SoldierRenderer>& renderer : _soldierRenderers) renderer->FadeIn(0);
}

void DismembermentDeath::OnDrawGizmos(bool selected) {
    if (!selected) return;
    Gizmos::SetColor({1, 0, 0, 1});
    Gizmos::DrawWireSphere(Owner().Position() + explosionOffset, impactRadius);
}

}  // namespace Soldiers
