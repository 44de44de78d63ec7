#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Soldiers {

class SoldierRenderer;

// Makes a unit die by falling apart: loose body parts take the model's place, fly off and fade. A revive undoes it.
class DismembermentDeath : public Engine::Component {
public:
    Engine::Ref<Engine::Object> ragdollModel;      // the whole model, with its animator
    Engine::Ref<Engine::Object> dismemberedModel;  // starts inactive; each child is a part with a rigid body
    Engine::Vec3 explosionOffset;                  // from the unit, in world space
    float impactForce = 0;
    float impactRadius = 0;                               // metres
    float upwardForce = 0;                                // metres by which the blast seems lower
    Engine::Ref<Engine::ParticleSystem> explosionEffect;  // optional

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDrawGizmos(bool selected) override;

    void Die();
    void Revive();
    void ApplyForce();
    void GetPartsPositionAndRotation();
    void ReturnPartsToOriginalPosition();
    Engine::Routine FadeOutMaterial();
    void FadeInMaterial();

    std::vector<Engine::Vec3> _partsPositions;  // local, by child
    std::vector<Engine::Quat> _partsRotations;
    std::vector<Engine::Ref<SoldierRenderer>> _soldierRenderers;
};

}  // namespace Soldiers
