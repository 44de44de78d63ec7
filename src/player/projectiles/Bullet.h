#pragma once

#include "player/projectiles/Projectiles.h"

namespace Soldiers {
class SoldierBase;
}

namespace Weapons {

// Flies straight ahead, and homes on its target for as long as that is a living unit.
class Bullet : public Projectiles {
private:
    void OnStart() override;
    void OnUpdate() override;
    void SetTarget(Engine::Object* target) override;
    void RemoveSoldier(Soldiers::SoldierBase& unit);

    Engine::Ref<Soldiers::SoldierBase> _targetSoldier;
    Engine::Ref<Engine::Object> _aimPoint;  // a vehicle's model, which may fly above its root; else the unit
};

}  // namespace Weapons
