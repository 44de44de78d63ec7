/*
 * Gives a zombie its senses and its strike. A sighted enemy or a hit on a neighbour sets it
 * chasing, and each enemy that enters or leaves its reach, or dies, makes it announce through the
 * hub's Shoot event whether a living one is still there. Attack does the damage and goes by its
 * own sphere, not by that list. A separate small component moves the body's renderer between two
 * layers.
 */
#include "battle/ai/ZombieAttack.h"

#include "battle/ai/Detectors.h"
#include "battle/props/PropsHealth.h"
#include "battle/units/AnimationHandler.h"
#include "core/events/BattleEvents.h"
#include "core/managers/TutorialManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Renderer.h"

namespace Soldiers::Zombie {

using namespace Engine;

void ZombieAttack::OnCreate() { _soldierBase = Owner().Get<SoldierBase>(); }

void ZombieAttack::OnEnable() {
    SoldierEvents& events = _soldierBase->SoldierEvents();
    Listen(events.onEnemyEnterVisualRange, &ZombieAttack::AddEnemyInVisualRange);
    Listen(events.onEnemyExitVisualRange, &ZombieAttack::RemoveEnemyInVisualRange);
    Listen(events.onEnemyEnterRange, &ZombieAttack::AddEnemyInShootingRange);
    Listen(events.onEnemyExitRange, &ZombieAttack::RemoveEnemyInShootingRange);
    Listen(events.onDie, &ZombieAttack::DisableShooting);
    Listen(events.onNearbyAllyHit, &ZombieAttack::Chase);
    // Dropping a dead enemy also brings the attack mode up to date, so the zombie stops striking
    // when the last one within reach dies.
    Listen(Events::BattleEvents::onSoldierDieEvent, [this, blue = _soldierBase->IsBlue()](SoldierBase& unit) {
        if (unit.IsBlue() == blue) return;  // only enemies are ever listed
        RemoveEnemyInVisualRange(unit);
        RemoveEnemyInShootingRange(unit);
    });
}

void ZombieAttack::OnStart() {
    if (auto* sight = _soldierBase->VisualDetector()) sight->SetVisualRange(visualRange);
    _isTutorialLevel = Managers::TutorialManager::Instance()->IsDefaultTutorial();
}

void ZombieAttack::Attack() {
    if (!attackCollisionCenter) return;
    for (const Collider* collider : Physics::OverlapSphere(attackCollisionCenter->Position(), attackCollisionRadius)) {
        const Object& struck = collider->Owner();
        // The tag must be on the struck collider's own object. Whatever lacks it is hurt only if
        // it, or something above it, has PropsHealth.
        if (struck.HasTag(Tags::kBlueSoldier)) {
            if (auto* events = struck.GetInParent<SoldierEvents>()) events->Hit(damage, Tags::kRedSoldier);
        } else if (auto* prop = struck.GetInParent<Props::PropsHealth>()) {
            prop->Hit(damage);
        }
    }
}

void ZombieAttack::AddEnemyInVisualRange(SoldierBase& enemy) {
    _enemyInVisualRange.Add(enemy);
    Chase();
}

void ZombieAttack::AddEnemyInShootingRange(SoldierBase& enemy) {
    _enemyInShootingRange.Add(enemy);
    UpdateAttackMode();
}

void ZombieAttack::RemoveEnemyInShootingRange(SoldierBase& enemy) {
    _enemyInShootingRange.Remove(enemy);
    UpdateAttackMode();
}

void ZombieAttack::UpdateAttackMode() {
    const auto isAlive = [](const SoldierBase& enemy) { return !enemy.IsDead(); };
    // Raised on each call, even if the answer is the same as before. With two living enemies in
    // reach, the departure of the first raises true again and that of the second raises false.
    _soldierBase->SoldierEvents().Shoot(_enemyInShootingRange.First(isAlive) != nullptr);
}

void ZombieAttack::Chase() {
    if (!_soldierBase->IsDead() && !_isTutorialLevel) _soldierBase->AnimHandler()->Chase();
}

void ZombieAttack::OnDrawGizmos(bool selected) {
    // Draws the very sphere that Attack tests, so that its reach can be judged by eye.
    if (!selected || !attackCollisionCenter) return;
    Gizmos::SetColor({1, 0, 0, 1});
    Gizmos::DrawWireSphere(attackCollisionCenter->Position(), attackCollisionRadius);
}

void ZombieLayerSwitcher::OnCreate() {
    // Without a renderer the reference stays empty, and both switches do nothing.
    if (auto* renderer = Owner().GetInChildren<Renderer>()) _renderer = renderer->Owner();
}

void ZombieLayerSwitcher::SetToDefault() {
    if (_renderer) _renderer->layer = Layers::kZombieClimb;
}

void ZombieLayerSwitcher::SetToZombie() {
    constexpr Duration kClimbOut = RealSeconds(1);
    // The body keeps its climbing layer for one more second. The renderer is tested when the delay
    // ends, since it may have been destroyed in the meantime.
    After(kClimbOut, [this] {
        if (_renderer) _renderer->layer = Layers::kZombie;
    });
}

}  // namespace Soldiers::Zombie
