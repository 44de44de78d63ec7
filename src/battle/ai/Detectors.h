#pragma once

#include <string>

#include "battle/units/SoldierEvents.h"
#include "engine/physics/Collider.h"

namespace Soldiers::Base {

// A sensing sphere on a direct child of a unit. It reports through the unit's hub, and is off while the unit is dead.
class Detector : public Engine::Component, public Engine::TriggerListener {
public:
    float Range() const { return _range; }  // metres

    void EnableDetector() { _collider->SetEnabled(true); }
    void DisableDetector() { _collider->SetEnabled(false); }

protected:
    void SetRange(float range);

    // The unit that the collider belongs to, if it is of the other side.
    SoldierBase* EnemyOf(const Engine::Collider& other) const;

    std::string _soldierTag;
    Engine::Ref<SoldierEvents> _soldierEvents;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::SphereCollider> _collider;
    float _range = 0;
};

// Reports the enemies that come into view.
class VisualDetector : public Detector {
public:
    void SetVisualRange(float range) { SetRange(range); }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

// Reports the enemies that come within reach and, unless its unit is an ally, the barricades.
class EnemyDetector : public Detector {
public:
    void SetShootingRange(float range) { SetRange(range); }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Props::Barricade* BarricadeOf(const Engine::Collider& other) const;
};

}  // namespace Soldiers::Base
