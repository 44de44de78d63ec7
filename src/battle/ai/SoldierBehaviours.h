#pragma once

#include "battle/units/SoldierBase.h"
#include "engine/animation/Animator.h"

// The hooks that animator graphs attach to their states. They decide where a unit walks, and how fast.
namespace Soldiers::SoldierBehaviours {

// The common part: finds the unit on each entry and sets its speed.
class SoldierBehaviour : public Engine::StateHook {
public:
    void OnStateEnter(Engine::Animator& animator) override;

protected:
    // `pace` is the share of the unit's effective speed at which it moves in this state.
    explicit SoldierBehaviour(float pace) : _pace(pace) {}

    // The living units of the other side, from the battle controller.
    const std::vector<Engine::Ref<SoldierBase>>& EnemySoldierList() const;

    Engine::Ref<SoldierBase> _soldier;

private:
    float _pace;
};

// A state at full speed that goes after one enemy at a time.
class HuntBehaviour : public SoldierBehaviour {
protected:
    HuntBehaviour() : SoldierBehaviour(1) {}

    bool HasTarget() const { return _targetSoldier && !_targetSoldier->IsDead(); }

    // Takes the first of the nearest enemies, with the distance along each axis multiplied by `weights`.
    SoldierBase* ChooseTarget(Engine::Vec3 from, Engine::Vec3 weights);

    Engine::Ref<SoldierBase> _targetSoldier;
};

// Runs to the nearest enemy, choosing again on arrival or when the target dies.
class ChaseBehaviour : public HuntBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;
};

// Follows the lane's destinations; past the lane's end it hunts the nearest enemy.
class RunBehaviour : public HuntBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateUpdate(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;
};

// Walks a foot soldier to a random point near its post, and then asks for idling.
class PatrolBehaviour : public SoldierBehaviour {
public:
    PatrolBehaviour() : SoldierBehaviour(0.7f) {}

    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateUpdate(Engine::Animator& animator) override;

private:
    void SetDestination();
};

class IdleBehaviour : public SoldierBehaviour {
public:
    IdleBehaviour() : SoldierBehaviour(0) {}

    void OnStateExit(Engine::Animator& animator) override;
};

class ShootBehaviour : public SoldierBehaviour {
public:
    ShootBehaviour() : SoldierBehaviour(0) {}
};

class VehicleMoveBehaviour : public SoldierBehaviour {
public:
    VehicleMoveBehaviour() : SoldierBehaviour(1) {}
};

}  // namespace Soldiers::SoldierBehaviours
