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

bool IsStanding(const Ref<SoldierBase>& unit) { return unit && !unit->IsDead(); }

}  // namespace

void SoldierBehaviour::OnStateEnter(Animator& animator) {
    _soldier = animator.Owner().GetInParent<SoldierBase>();
    _soldier->Agent().speed = _soldier->EffectiveSpeed() * _pace;
}

const std::vector<Ref<SoldierBase>>& SoldierBehaviour::Enemies() const {
    static const std::vector<Ref<SoldierBase>> kNobody;
    const auto* controller = Spawner::RedTroopSpawnHandler::Instance();
    if (!controller) return kNobody;
    return dynamic_cast<BlueSoldier*>(_soldier.Get()) ? controller->RedSoldiers() : controller->BlueSoldiers();
}

SoldierBase* SoldierBehaviour::NearestEnemy(Vec3 from, Vec3 weights) const {
    SoldierBase* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<SoldierBase>& enemy : Enemies()) {
        if (!enemy) continue;
        const float distance = DistanceSquared(enemy->Owner().Position() * weights, from * weights);
        if (distance < least) {
            least = distance;
            nearest = enemy.Get();
        }
    }
    return nearest;
}

void ChaseBehaviour::OnStateEnter(Animator& animator) {
    SoldierBehaviour::OnStateEnter(animator);
    _targetSoldier = nullptr;  // the unit has been sent elsewhere since the last chase
}

void ChaseBehaviour::OnStateUpdate(Animator& animator) {
    if (!IsStanding(_targetSoldier) || _soldier->Agent().RemainingDistance() < kChaseArrival) SetDestination(animator);
}

void ChaseBehaviour::OnStateExit(Animator& animator) {
    animator.ResetTrigger(AnimationHandler::kChaseAnim);
    animator.ResetTrigger(AnimationHandler::kRunAnim);  // set by the chase's own destinations
}

void ChaseBehaviour::SetDestination(Animator& animator) {
    const Vec3 here = animator.Owner().Position();
    _targetSoldier = NearestEnemy(here, kOne);
    if (_targetSoldier) {
        _soldier->SetDestination(_targetSoldier->Owner().Position() + RandomOffset(kChaseScatter));
    } else {
        animator.SetTrigger(AnimationHandler::kIdleAnim);
        _soldier->SetDestination(here);
    }
}

void RunBehaviour::OnStateEnter(Animator& animator) {
    SoldierBehaviour::OnStateEnter(animator);
    _targetSoldier = nullptr;
}

void RunBehaviour::OnStateUpdate(Animator& animator) {
    if (_soldier->EndPathPointPassed() && !IsStanding(_targetSoldier)) SetDestination(animator);
}

void RunBehaviour::OnStateExit(Animator& animator) { animator.ResetTrigger(AnimationHandler::kRunAnim); }

void RunBehaviour::SetDestination(Animator& animator) {
    constexpr Vec3 kIgnoringZ{1, 1, 0};

    _targetSoldier = NearestEnemy(animator.Owner().Position(), kIgnoringZ);
    if (_targetSoldier) {
        _soldier->SetDestination(_targetSoldier->Owner().Position());
    } else {
        animator.SetTrigger(AnimationHandler::kIdleAnim);
        _soldier->Agent().speed = 0;
    }
}

void PatrolBehaviour::OnStateEnter(Animator& animator) {
    SoldierBehaviour::OnStateEnter(animator);
    SetDestination();
}

void PatrolBehaviour::OnStateUpdate(Animator& animator) {
    if (_soldier->Agent().RemainingDistance() <= kPatrolArrival) animator.SetTrigger(AnimationHandler::kIdleAnim);
}

void PatrolBehaviour::OnStateExit(Animator& animator) {
    animator.ResetTrigger(AnimationHandler::kRunAnim);  // set by the patrol's own destination
}

void PatrolBehaviour::SetDestination() {
    auto* sentry = dynamic_cast<SoldierCharacter*>(_soldier.Get());
    if (!sentry) return;

    // Too short a walk would look like a twitch.
    const float shortestWalk = sentry->patrolDistance * 2 / 3;
    Vec3 destination;
    do {
        destination = sentry->OrigPos() + RandomOffset(sentry->patrolDistance);
    } while (Distance(destination, sentry->Owner().Position()) < shortestWalk);
    sentry->SetDestination(destination);
}

void IdleBehaviour::OnStateExit(Animator& animator) { animator.ResetTrigger(AnimationHandler::kIdleAnim); }

}  // namespace Soldiers::SoldierBehaviours
