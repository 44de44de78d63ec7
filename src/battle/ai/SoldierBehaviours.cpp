/*
 * Steers units from the states of their animators. On entry a hook looks up the unit and sets its
 * agent's speed; on update the moving states choose destinations or trigger idling. Chasing and
 * running share one search for the nearest enemy over the spawn handler's lists, while patrolling
 * draws random points around the unit's post.
 */
#include "battle/ai/SoldierBehaviours.h"

#include <limits>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/BlueSoldier.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"

namespace Soldiers::SoldierBehaviours {

using namespace Engine;

namespace {

// Metres.
constexpr float kChaseArrival = 0.1f;
constexpr float kChaseScatter = 0.5f;  // keeps several chasers from making for the very same spot
constexpr float kPatrolArrival = 0.01f;

// A level offset of up to `reach` along x and along z.
Vec3 RandomOffset(float reach) {
    const float x = Random().Range(-reach, reach);
    return {x, 0, Random().Range(-reach, reach)};
}

}  // namespace

void SoldierBehaviour::OnStateEnter(Animator& animator) {
    _soldier = animator.Owner().GetInParent<SoldierBase>();
    // These hooks work the speed out on entry, not on each update. An effective speed of 4 gives
    // 2.8 on patrol at a pace of 0.7, and 0 when idle or shooting.
    _soldier->Agent().speed = _soldier->EffectiveSpeed() * _pace;
}

const std::vector<Ref<SoldierBase>>& SoldierBehaviour::EnemySoldierList() const {
    // Static, so that the returned reference stays valid when there is no controller.
    static const std::vector<Ref<SoldierBase>> kNobody;
    const auto* controller = Spawner::RedTroopSpawnHandler::Instance();
    if (!controller) return kNobody;
    // The side follows from the unit's class here, not from its tag.
    return dynamic_cast<BlueSoldier*>(_soldier.Get()) ? controller->RedSoldiers() : controller->BlueSoldiers();
}

SoldierBase* HuntBehaviour::ChooseTarget(Vec3 from, Vec3 weights) {
    _targetSoldier = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<SoldierBase>& enemy : EnemySoldierList()) {
        if (!enemy) continue;
        // The weights act before the distance is taken: with {1, 1, 0}, an enemy 3 metres off
        // along x and 50 along z counts as 9, not 2509. Squares keep the order of distances, so no
        // root is needed.
        const float distance = DistanceSquared(enemy->Owner().Position() * weights, from * weights);
        if (distance < least) {
            least = distance;
            _targetSoldier = enemy;
        }
    }
    return _targetSoldier.Get();
}

void ChaseBehaviour::OnStateUpdate(Animator& animator) {
    // The destination stays where the target stood when chosen, plus the scatter, until the unit
    // is within 0.1 metres of it or the target dies.
    if (HasTarget() && _soldier->Agent().RemainingDistance() >= kChaseArrival) return;

    const Vec3 here = animator.Owner().Position();
    if (const SoldierBase* target = ChooseTarget(here, kOne)) {
        _soldier->SetDestination(target->Owner().Position() + RandomOffset(kChaseScatter));
    } else {
        animator.SetTrigger(AnimationHandler::kIdleAnim);
        // Its own position as the destination keeps the unit from walking on to the old one.
        _soldier->SetDestination(here);
    }
}

void ChaseBehaviour::OnStateExit(Animator& animator) { animator.ResetTrigger(AnimationHandler::kChaseAnim); }

// A hunter that kept its target would stand for ever where that target once was.
void RunBehaviour::OnStateEnter(Animator& animator) {
    HuntBehaviour::OnStateEnter(animator);
    _targetSoldier = nullptr;
}

void RunBehaviour::OnStateUpdate(Animator& animator) {
    constexpr Vec3 kIgnoringZ{1, 1, 0};
    // While the target lives, neither it nor the destination is chosen again, even if it moves.
    if (!_soldier->EndPathPointPassed() || HasTarget()) return;

    if (const SoldierBase* target = ChooseTarget(animator.Owner().Position(), kIgnoringZ)) {
        _soldier->SetDestination(target->Owner().Position());
    } else {
        animator.SetTrigger(AnimationHandler::kIdleAnim);
        _soldier->Agent().speed = 0;
    }
}

void RunBehaviour::OnStateExit(Animator& animator) { animator.ResetTrigger(AnimationHandler::kRunAnim); }

void PatrolBehaviour::OnStateEnter(Animator& animator) {
    SoldierBehaviour::OnStateEnter(animator);
    SetDestination();
}

void PatrolBehaviour::OnStateUpdate(Animator& animator) {
    if (_soldier->Agent().RemainingDistance() <= kPatrolArrival) animator.SetTrigger(AnimationHandler::kIdleAnim);
}

void PatrolBehaviour::SetDestination() {
    auto* sentry = dynamic_cast<SoldierCharacter*>(_soldier.Get());
    // Only a SoldierCharacter has a post and a patrol distance; for other units the destination is
    // left alone.
    if (!sentry) return;

    // Too short a walk would look like a twitch.
    const float shortestWalk = sentry->patrolDistance * 2 / 3;
    Vec3 destination;
    // With a patrolDistance of 6, each axis draws from -6 to 6 around the post, and a point less
    // than 4 metres from the unit is drawn again. Some corner of that square is far enough from
    // wherever the unit stands, so the loop can end; a distance of 0 accepts the first draw.
    do {
        destination = sentry->OrigPos() + RandomOffset(sentry->patrolDistance);
    } while (Distance(destination, sentry->Owner().Position()) < shortestWalk);
    sentry->SetDestination(destination);
}

void IdleBehaviour::OnStateExit(Animator& animator) { animator.ResetTrigger(AnimationHandler::kIdleAnim); }

}  // namespace Soldiers::SoldierBehaviours
