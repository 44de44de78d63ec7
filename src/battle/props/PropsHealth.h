#pragma once

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierHealthBar;
}

namespace Props {

// The hit points of a prop. When they run out it sets off whichever of VehicleExplode, Barricade and Explosion are on
// the same object.
class PropsHealth : public Engine::Component {
public:
    Engine::Ref<Engine::Object> hitCollision;  // the child whose collider takes the hits
    int maxHP = 20;

    // Raised by every hit on the intact prop, not only by the last.
    Engine::Event<> onDestroy;

    int CurrentHP() const { return _currentHP; }
    bool IsDestroyed() const { return _isDestroyed; }

    void Hit(int damage);

private:
    void OnCreate() override;
    void OnStart() override;

    void Explode();

    Engine::Ref<Soldiers::SoldierHealthBar> _hpBar;
    int _currentHP = 0;
    bool _isDestroyed = false;
};

}  // namespace Props
