#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Props {
class Barricade;
}

namespace Settings {
struct SoldierStats;
}

namespace Soldiers {

namespace Spawner {
class EscapeHelicopter;
}

namespace Vehicles {
struct ModelSwitchComponents;
}

class SoldierBase;

// Everything that happens to one unit. It ties the unit's components together, and is how the rest of the game reaches
// the unit: Impact first, then Hit.
class SoldierEvents : public Engine::Component {
public:
    Engine::Event<const Settings::SoldierStats&> onInitialize;  // once, on the unit's first frame
    Engine::Event<SoldierBase&> onEnemyEnterVisualRange;
    Engine::Event<SoldierBase&> onEnemyExitVisualRange;
    Engine::Event<SoldierBase&> onEnemyEnterRange;
    Engine::Event<SoldierBase&> onEnemyExitRange;
    Engine::Event<Props::Barricade&> onBarricadeEnterRange;
    Engine::Event<Props::Barricade&> onBarricadeExitRange;
    Engine::Event<bool> onShoot;                 // it has begun or ceased to engage a target
    Engine::Event<int, std::string_view> onHit;  // damage, and the tag of the attacker's side
    Engine::Event<> onDie;
    Engine::Event<> onRevive;
    Engine::Event<float> onRestingPointReach;  // seconds of game time to rest
    Engine::Event<> onEndPointPassed;
    Engine::Event<Spawner::EscapeHelicopter&> onEscape;
    Engine::Event<> onVehicleUnloadPointReach;
    Engine::Event<Engine::Object&, float, float, float> onImpact;  // its source, force, radius and upward modifier
    Engine::Event<> onFriendlyFire;
    Engine::Event<> onNearbyAllyHit;
    Engine::Event<const Vehicles::ModelSwitchComponents&> onModelSwitch;

    void Initialize(const Settings::SoldierStats& stats) { onInitialize.Raise(stats); }
    void EnemyEnterVisualRange(SoldierBase& enemy) { onEnemyEnterVisualRange.Raise(enemy); }
    void EnemyExitVisualRange(SoldierBase& enemy) { onEnemyExitVisualRange.Raise(enemy); }
    void EnemyEnterRange(SoldierBase& enemy) { onEnemyEnterRange.Raise(enemy); }
    void EnemyExitRange(SoldierBase& enemy) { onEnemyExitRange.Raise(enemy); }
    void BarricadeEnterRange(Props::Barricade& barricade) { onBarricadeEnterRange.Raise(barricade); }
    void BarricadeExitRange(Props::Barricade& barricade) { onBarricadeExitRange.Raise(barricade); }
    void Shoot(bool isShooting) { onShoot.Raise(isShooting); }
    void Hit(int damage, std::string_view tag) { onHit.Raise(damage, tag); }
    void Die() { onDie.Raise(); }
    void Revive() { onRevive.Raise(); }
    void RestingPointReach(float time) { onRestingPointReach.Raise(time); }
    void EndPointPassed() { onEndPointPassed.Raise(); }
    void Escape(Spawner::EscapeHelicopter& escapeHelicopter) { onEscape.Raise(escapeHelicopter); }
    void VehicleUnloadPointReach() { onVehicleUnloadPointReach.Raise(); }
    void Impact(Engine::Object& pos, float impactForce, float impactRadius, float upwardForce) {
        onImpact.Raise(pos, impactForce, impactRadius, upwardForce);
    }
    void FriendlyFire() { onFriendlyFire.Raise(); }
    void NearbyAllyHit() { onNearbyAllyHit.Raise(); }
    void ModelSwitch(const Vehicles::ModelSwitchComponents& components) { onModelSwitch.Raise(components); }
};

}  // namespace Soldiers
