#pragma once

#include <vector>

#include "battle/units/SoldierBase.h"

namespace Engine {
class Collider;
}

namespace Soldiers {

// Marks an object of the model that is shown only while the body is a ragdoll.
class ArmatureDisable : public Engine::Component {};

// A unit on foot; its model must carry an AnimationHandler. It rests at resting points, and at death becomes a ragdoll
// thrown by the last impact.
class SoldierCharacter : public SoldierBase {
public:
    float patrolDistance = 0.2f;  // metres that it may wander from its post, along x and along z

    Engine::Vec3 OrigPos() const { return _origPos; }  // its post: where it stood on its first frame

    void SetDestination(Engine::Vec3 target) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void Initialize() override;
    void Die() override;

private:
    void SetImpactForce(Engine::Object& pos, float impactForce, float impactRadius, float upwardForce);
    void RestPoint(float time);
    Engine::Routine Rest(float time);
    void StopPoint() {}  // only vehicles stop at an unloading point

    void InitRagDollParts();
    void EnableRagdoll();
    void EnableArmature(bool enable);

    std::vector<Engine::Ref<Engine::Collider>> _ragdollParts;
    std::vector<Engine::Ref<ArmatureDisable>> _armatures;
    Engine::Vec3 _origPos;
    float _impactForce = 0;
    float _impactRadius = 0;
    float _upwardForce = 0;
};

}  // namespace Soldiers
