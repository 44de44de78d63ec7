/*
 * Runs a unit's life from creation through death to revival. OnCreate gathers the parts that the
 * other methods rely on, OnEnable subscribes to the unit's own events, and OnStart hands the stats
 * out. Death and revival arrive as events: Die shuts down the agent and the hit collider, and
 * Revive undoes that with the help of what was noted in _origLayer and _walks. Both tell the rest
 * of the game through BattleEvents.
 */
#include "battle/units/SoldierBase.h"

#include "battle/ai/Detectors.h"
#include "battle/ai/ZombieAttack.h"
#include "battle/health/SoldierHealth.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/spawning/RedTroopSpawner.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierGroundCheck.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "core/settings/SoldierStats.h"
#include "core/utilities/CustomLogger.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"

namespace Soldiers {

using namespace Engine;
using Events::BattleEvents;

namespace {

constexpr Duration kAnnounceDelay = RealSeconds(1);
constexpr Duration kResumeMarchDelay = RealSeconds(2);

}  // namespace

SoldierBase* SoldierBase::Of(const Object& tagged) {
    // The object itself must bear the tag; an untagged child of a unit gives null although the
    // unit is above it.
    const bool hasSide = tagged.HasTag(Tags::kRedSoldier) || tagged.HasTag(Tags::kBlueSoldier);
    return hasSide ? tagged.GetInParent<SoldierBase>() : nullptr;
}

bool SoldierBase::Walks(const Template& unit) {
    const auto* agent = unit ? unit.Prototype().Get<NavAgent>() : nullptr;
    return agent && agent->Enabled() && unit.Prototype().Get<SoldierBase>();
}

SoldierHealth& SoldierBase::Health() const { return *_health; }
NavAgent& SoldierBase::Agent() const { return *_navMeshAgent; }
AnimationHandler* SoldierBase::AnimHandler() const { return _animHandler.Get(); }
Base::VisualDetector* SoldierBase::VisualDetector() const { return _visualDetector.Get(); }
Base::EnemyDetector* SoldierBase::Detector() const { return _detector.Get(); }
SoldierGroundCheck* SoldierBase::GroundCheck() const { return _groundCheck.Get(); }
Spawner::RedTroopSpawner* SoldierBase::Spawner() const { return _spawner.Get(); }

void SoldierBase::OnCreate() {
    Object& root = Owner();
    _soldierEvents = root.Get<Soldiers::SoldierEvents>();
    _health = root.Get<SoldierHealth>();
    _navMeshAgent = root.Get<NavAgent>();
    _groundCheck = root.Get<SoldierGroundCheck>();
    _origLayer = root.layer;
    if (!root.Children().empty()) _animHandler = root.Children().front()->Get<AnimationHandler>();

    // Only the unit's own children count: further down there may be passengers with detectors of their own.
    for (const Object* child : root.Children()) {
        if (!_visualDetector) _visualDetector = child->Get<Base::VisualDetector>();
        if (!_detector) _detector = child->Get<Base::EnemyDetector>();
    }

    if (!stats) {
        CustomLogger::LogError(*this, root.name + " has no stats");
        // Default stats keep the later uses of *stats valid, so a unit set up without them still
        // runs.
        stats = std::make_shared<Settings::SoldierStats>();
    }
}

void SoldierBase::OnEnable() {
    Listen(_soldierEvents->onDie, &SoldierBase::Die);
    Listen(_soldierEvents->onRevive, &SoldierBase::Revive);
    Listen(_soldierEvents->onEndPointPassed, &SoldierBase::EndPointPassed);
    Listen(_soldierEvents->onEscape, &SoldierBase::Escape);
    Listen(BattleEvents::onReviveBlueSoldiers, &SoldierBase::StartRevive);
}

void SoldierBase::OnStart() {
    Initialize();
    if (hitCollision) hitCollision->layer = Layers::kDefault;
    if (_visualDetector && Owner().Get<Zombie::ZombieAttack>()) _visualDetector->Owner().SetActive(true);
}

void SoldierBase::Initialize() {
    _soldierEvents->Initialize(*stats);
    _initialized = true;
    SetAttackMode(attackMode);  // a builder may have set the field alone

    // Whoever set it marching has also given it a speed and announces it.
    if (attackMode) return;
    SetEffectiveSpeed(1);
    After(kAnnounceDelay, [this] { BattleEvents::OnSoldierSpawn(*this); });
}

void SoldierBase::SetDestination(Vec3 target) {
    if (!_navMeshAgent->Enabled()) return;
    _targetDestination = target;
    _navMeshAgent->SetDestination(target);
    if (_groundCheck) _groundCheck->Init();
}

void SoldierBase::SetEffectiveSpeed(float speedMultiplier) {
    float speed = IsBlue() ? stats->blueMoveSpeed : stats->redMoveSpeed;
    // Replaces the fixed enemy speed. The multiplier still applies: a draw of 3 with a multiplier
    // of 2 gives 6.
    if (!IsBlue() && stats->enableRandomSpeed) speed = Random().Range(stats->randomSpeed.x, stats->randomSpeed.y);
    // Kept apart from the agent's own speed, which a rest sets to 0 and then restores from this
    // value.
    _navMeshAgent->speed = _effectiveSpeed = speed * speedMultiplier;
}

void SoldierBase::SetAttackMode(bool marching) {
    attackMode = marching;
    if (_animHandler) _animHandler->SetAttackMode(marching);
}

void SoldierBase::SetSpawner(Spawner::RedTroopSpawner* spawner) { _spawner = spawner; }

void SoldierBase::SetLayer(Layer layer) {
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderer->Owner().layer = layer;
}

void SoldierBase::Die() {
    // A second call must stop here: the agent is off by then, and _walks would be overwritten with
    // false.
    if (std::exchange(_isDead, true)) return;
    _walks = _navMeshAgent->Enabled();
    _navMeshAgent->speed = 0;
    _navMeshAgent->SetEnabled(false);
    SetLayer(Layers::kDefault);
    if (hitCollision) hitCollision->SetActive(false);
    // Raised once the unit is marked dead, so listeners that ask IsDead() get true.
    BattleEvents::OnSoldierDie(*this);
    Events::UIEvents::DisableIndicator(*this);
}

void SoldierBase::StartRevive() {
    // The order reaches both sides, and enemies drop it here. The others raise their own event, so
    // that their other components hear of it too.
    if (!Owner().HasTag(Tags::kRedSoldier)) _soldierEvents->Revive();
}

void SoldierBase::Revive() {
    if (_detector) {
        // Moves the unit to where its detector lies, then puts the detector back on it. With the
        // root at x = 10 and the detector 2 further on, the root goes to 12 and carries the
        // detector to 14, and the reset brings it back to 12.
        Owner().SetPosition(_detector->Owner().Position());
        _detector->Owner().SetLocalPosition(kZero);
    }
    _isDead = false;
    _navMeshAgent->SetEnabled(_walks);
    SetLayer(_origLayer);
    if (hitCollision) hitCollision->SetActive(true);
    BattleEvents::OnSoldierSpawn(*this);

    const auto* controller = Spawner::RedTroopSpawnHandler::Instance();
    if (controller && controller->AlliesMarch()) {
        // A unit whose agent stayed off, such as a gunner or a passenger, ignores this.
        After(kResumeMarchDelay, [this] { SetDestination(_targetDestination); });
    }
}

}  // namespace Soldiers
