/*
 * Turns a unit's events into animator parameters, and passes calls from the clips back to the gun
 * or the zombie's attack above the model.
 */
#include "battle/units/AnimationHandler.h"

#include "battle/ai/SoldierShoot.h"
#include "battle/ai/ZombieAttack.h"
#include "battle/units/SoldierEvents.h"

namespace Soldiers {

using namespace Engine;

void AnimationHandler::OnCreate() {
    _anim = Owner().Get<Animator>();
    _soldierShoot = Owner().GetInParent<Base::SoldierShoot>();
}

void AnimationHandler::OnEnable() {
    if (auto* events = Owner().GetInParent<SoldierEvents>()) {
        Listen(events->onShoot, &AnimationHandler::PlayerInRange);
        Listen(events->onRevive, &AnimationHandler::Revive);
    }
    // Switched off, as the model of a body that falls apart is, it has missed its gun ceasing fire.
    if (_soldierShoot) PlayerInRange(_soldierShoot->IsShooting());
}

void AnimationHandler::SpawnBullet() {
    if (_soldierShoot) _soldierShoot->SpawnBullet();
}

void AnimationHandler::ZombieAttack() {
    if (auto* attack = Owner().GetInParent<Zombie::ZombieAttack>()) attack->Attack();
}

void AnimationHandler::Revive() {
    // The ragdoll switches the animator off at death, so it goes back on before the trigger is
    // set.
    if (_anim) _anim->SetEnabled(true);
    Set(kReviveAnim);
}

void AnimationHandler::Set(AnimatorParameter parameter, bool value) {
    // Without an animator each request is dropped, so callers need no check of their own.
    if (_anim) _anim->SetBool(parameter, value);
}

}  // namespace Soldiers
