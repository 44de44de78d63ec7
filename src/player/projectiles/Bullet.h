#pragma once

#include "player/projectiles/Projectiles.h"

namespace Soldiers {
class SoldierBase;
}

namespace Weapons {

// Flies straight ahead, and homes on its target for as long as that is a living unit.
class Bullet : public Projectiles {
private:
    void OnUpdate() override;
    void SetTarget(Engine::Object* target) override;
    void RemoveSoldier() { _targetSoldier = nullptr; }

    Engine::Ref<Soldiers::SoldierBase> _targetSoldier;
    Engine::Ref<Engine::Object> _aimPoint;  // a vehicle's model, which may fly above its root; else the unit
};

}  // namespace Weapons
