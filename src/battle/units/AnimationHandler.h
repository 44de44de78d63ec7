#pragma once

#include "engine/animation/Animator.h"

namespace Soldiers {

namespace Base {
class SoldierShoot;
}

// Stands between a unit and the animator on its model. The parameters are the contract with the animator graphs.
class AnimationHandler : public Engine::Component {
public:
    // Triggers.
    static constexpr Engine::AnimatorParameter kIdleAnim{"Idle"};
    static constexpr Engine::AnimatorParameter kRunAnim{"Run"};
    static constexpr Engine::AnimatorParameter kDieAnim{"Die"};
    static constexpr Engine::AnimatorParameter kChaseAnim{"Chase"};
    static constexpr Engine::AnimatorParameter kReviveAnim{"Revive"};
    static constexpr Engine::AnimatorParameter kDanceAnim{"Dance"};
    // Booleans.
    static constexpr Engine::AnimatorParameter kShootAnim{"Shoot"};
    static constexpr Engine::AnimatorParameter kAttackMode{"AttackMode"};

    void Idle() { Set(kIdleAnim); }
    void Run() { Set(kRunAnim); }
    void Chase() { Set(kChaseAnim); }
    void Dance() { Set(kDanceAnim); }
    void Die() { Set(kDieAnim); }
    void SetAttackMode(bool attackMode) { Set(kAttackMode, attackMode); }
    void PlayerInRange(bool inSight) { Set(kShootAnim, inSight); }

    // For the events of the firing and striking clips.
    void SpawnBullet();
    void ZombieAttack();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Revive();
    void Set(Engine::AnimatorParameter parameter, bool value = true);

    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Base::SoldierShoot> _soldierShoot;
};

}  // namespace Soldiers
