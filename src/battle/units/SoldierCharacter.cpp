/*
 * Adds the running animation, rests and the ragdoll to the basic unit. SetImpactForce stores the
 * latest blow, and Die spends it in EnableRagdoll, so only an impact raised before the death
 * counts. InitRagDollParts gathers the parts on the first frame, and gathers and stills them again
 * at each revive.
 */
#include "battle/units/SoldierCharacter.h"

#include "battle/units/AnimationHandler.h"
#include "core/settings/SoldierStats.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Soldiers {

using namespace Engine;

void SoldierCharacter::OnEnable() {
    SoldierBase::OnEnable();
    Listen(SoldierEvents().onImpact, &SoldierCharacter::SetImpactForce);
    Listen(SoldierEvents().onRestingPointReach, &SoldierCharacter::RestPoint);
    Listen(SoldierEvents().onVehicleUnloadPointReach, &SoldierCharacter::StopPoint);
    Listen(SoldierEvents().onRevive, &SoldierCharacter::InitRagDollParts);
}

void SoldierCharacter::OnStart() {
    SoldierBase::OnStart();
    _origPos = Owner().Position();
}

void SoldierCharacter::Initialize() {
    SoldierBase::Initialize();
    InitRagDollParts();
}

void SoldierCharacter::SetDestination(Vec3 target) {
    SoldierBase::SetDestination(target);
    if (Agent().Enabled()) AnimHandler()->Run();
}

void SoldierCharacter::Die() {
    // Has to come before the base call, after which IsDead() is true and the ragdoll would never
    // start.
    if (!IsDead()) EnableRagdoll();
    SoldierBase::Die();
}

void SoldierCharacter::SetImpactForce(Object& /*pos*/, float impactForce, float impactRadius, float upwardForce) {
    _impactForce = impactForce;
    _impactRadius = impactRadius;
    _upwardForce = upwardForce;
}

void SoldierCharacter::RestPoint(float time) {
    if (Agent().Enabled()) Run(Rest(time));
}

// A unit halts the moment that its body touches a resting point, on the point's very edge. Were it shoved back over the
// edge by those who halt beside it, it would rest once more as it walked on.
Routine SoldierCharacter::Rest(float time) {
    Agent().speed = 0;
    Agent().holdsGround = true;
    AnimHandler()->Idle();
    co_await Seconds(time);
    Agent().holdsGround = false;
    // The stored speed is used rather than a new draw, so a unit with a random speed walks on as
    // fast as before.
    Agent().speed = EffectiveSpeed();
    AnimHandler()->Run();
}

void SoldierCharacter::InitRagDollParts() {
    const Object& model = AnimHandler()->Owner();
    // Runs again at each revive, and would list the parts twice without this.
    _ragdollParts.clear();
    for (Collider* part : model.GetAllInChildren<Collider>()) {
        part->SetEnabled(false);
        // Only colliders with a body are listed, because EnableRagdoll uses the body unchecked.
        if (Rigidbody* body = part->Body()) {
            body->SetKinematic(true);
            body->SetUseGravity(false);
            _ragdollParts.emplace_back(part);
        }
    }

    const auto armatures = model.GetAllInChildren<ArmatureDisable>(true);
    _armatures.assign(armatures.begin(), armatures.end());
    EnableArmature(false);
}

void SoldierCharacter::EnableRagdoll() {
    if (auto* animator = AnimHandler()->Owner().Get<Animator>()) animator->SetEnabled(false);
    EnableArmature(true);
    for (const Ref<Collider>& part : _ragdollParts) {
        part->SetTrigger(false);
        part->SetSurface(Stats().physicMaterial.value_or(PhysicsMaterial()));
        part->SetEnabled(true);

        Rigidbody& body = *part->Body();
        body.SetUseGravity(true);
        // A kinematic body ignores forces, so this precedes the explosion.
        body.SetKinematic(false);
        // Drawn anew for each part: an impact of 100 gives 100 to 200. With no impact recorded it
        // is 0, and the parts just drop.
        const float force = Random().Range(1.0f, 2.0f) * _impactForce;
        body.AddExplosionForce(force, Owner().Position(), _impactRadius, _upwardForce);
    }
}

void SoldierCharacter::EnableArmature(bool enable) {
    for (const Ref<ArmatureDisable>& armature : _armatures) armature->Owner().SetActive(enable);
}

}  // namespace Soldiers
