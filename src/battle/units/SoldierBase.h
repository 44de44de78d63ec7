#pragma once

#include "battle/units/SoldierEvents.h"
#include "core/Tags.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Engine {
class NavAgent;
}

namespace Soldiers {

namespace Base {
class EnemyDetector;
class VisualDetector;
}  // namespace Base

namespace Spawner {
class RedTroopSpawner;
}

class AnimationHandler;
class SoldierGroundCheck;
class SoldierHealth;

// What every battle unit has, on foot or on wheels. The root object's tag gives its side, and the root also carries
// a SoldierEvents, a SoldierHealth and a NavAgent; the root's first child is the model.
class SoldierBase : public Engine::Component {
public:
    Engine::Asset<Settings::SoldierStats> stats;
    bool attackMode = false;                   // it marches along its lane and does not break off to chase
    Engine::Ref<Engine::Object> hitCollision;  // carries the collider that projectiles hit
    bool IsInvulnerable = false;               // projectiles and vehicle blasts skip it

    // The unit that a collider's object belongs to, if the object is tagged with a side.
    static SoldierBase* Of(const Engine::Object& tagged);
    // Whether copies of the template are units that walk where they are sent, whatever their speed. A sentry's agent
    // is off for good, and a passenger's until its vehicle puts it down.
    static bool Walks(const Engine::Template& unit);

    // The unit's parts, from its creation on. Those that it may lack are pointers.
    const Settings::SoldierStats& Stats() const { return *stats; }
    Soldiers::SoldierEvents& SoldierEvents() const { return *_soldierEvents; }
    SoldierHealth& Health() const;
    Engine::NavAgent& Agent() const;
    AnimationHandler* AnimHandler() const;
    Base::VisualDetector* VisualDetector() const;
    Base::EnemyDetector* Detector() const;
    SoldierGroundCheck* GroundCheck() const;
    Spawner::RedTroopSpawner* Spawner() const;  // the lane that released it

    bool IsBlue() const { return Owner().HasTag(Tags::kBlueSoldier); }
    bool IsInitialized() const { return _initialized; }  // its stats have been handed to its components
    bool IsDead() const { return _isDead; }
    bool EndPathPointPassed() const { return _endPointPassed; }
    bool Escaped() const { return _escaped; }
    Engine::Vec3 TargetDestination() const { return _targetDestination; }
    float EffectiveSpeed() const { return _effectiveSpeed; }  // metres a second

    // Ignored while the agent is off.
    virtual void SetDestination(Engine::Vec3 target);

    // An enemy with a random speed draws it anew at each call.
    void SetEffectiveSpeed(float speedMultiplier);
    void SetAttackMode(bool marching);
    void SetSpawner(Spawner::RedTroopSpawner* spawner);

    // Puts the object of every active renderer in the unit on the layer.
    void SetLayer(Engine::Layer layer);
    void DestroySoldier() { Owner().Destroy(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    virtual void Initialize();
    virtual void Die();
    virtual void Revive();
    virtual void EndPointPassed() { _endPointPassed = true; }
    virtual void Escape(Spawner::EscapeHelicopter& /*escapeHelicopter*/) { _escaped = true; }

private:
    void StartRevive();

    Engine::Ref<Soldiers::SoldierEvents> _soldierEvents;
    Engine::Ref<SoldierHealth> _health;
    Engine::Ref<Engine::NavAgent> _navMeshAgent;
    Engine::Ref<AnimationHandler> _animHandler;
    Engine::Ref<Base::VisualDetector> _visualDetector;
    Engine::Ref<Base::EnemyDetector> _detector;
    Engine::Ref<SoldierGroundCheck> _groundCheck;
    Engine::Ref<Spawner::RedTroopSpawner> _spawner;

    Engine::Vec3 _targetDestination;
    float _effectiveSpeed = 0;
    Engine::Layer _origLayer{};
    bool _walks = true;  // its agent was on when it died: a tower gunner must not stroll off after a revive
    bool _initialized = false;
    bool _isDead = false;
    bool _endPointPassed = false;
    bool _escaped = false;
};

}  // namespace Soldiers
