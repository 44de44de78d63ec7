#pragma once

#include "battle/ai/TargetList.h"
#include "battle/units/SoldierBase.h"

namespace Soldiers::Zombie {

// What a zombie has in place of a gun: it chases whoever it sees, and strikes while somebody is within reach.
class ZombieAttack : public Engine::Component {
public:
    int damage = 0;                   // of one strike, to each target
    float visualRange = 0;            // metres
    float attackCollisionRadius = 0;  // metres
    Engine::Ref<Engine::Object> attackCollisionCenter;

    // The strike: hurts every ally and every prop in the sphere.
    void Attack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDrawGizmos(bool selected) override;

    void AddEnemyInVisualRange(SoldierBase& enemy);
    void RemoveEnemyInVisualRange(SoldierBase& enemy) { _enemyInVisualRange.Remove(enemy); }
    void AddEnemyInShootingRange(SoldierBase& enemy);
    void RemoveEnemyInShootingRange(SoldierBase& enemy);
    void DisableShooting() { _enemyInShootingRange.Clear(); }
    void UpdateAttackMode();
    void Chase();

    Engine::Ref<SoldierBase> _soldierBase;
    TargetList<SoldierBase> _enemyInVisualRange;
    TargetList<SoldierBase> _enemyInShootingRange;
    bool _isTutorialLevel = false;
};

// Moves a zombie's body between the two zombie layers, on the events of its climbing clip.
class ZombieLayerSwitcher : public Engine::Component {
public:
    void SetToDefault();
    void SetToZombie();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Object> _renderer;  // the object of the body's first renderer
};

}  // namespace Soldiers::Zombie
