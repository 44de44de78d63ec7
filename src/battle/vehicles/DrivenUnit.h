#pragma once

#include "battle/units/SoldierBase.h"

namespace Engine {
class NavObstacle;
}

namespace Soldiers::Vehicles {

// What the vehicles and the truck share: they halt at resting points, and block the way once they have parked.
class DrivenUnit : public SoldierBase {
public:
    Engine::NavObstacle* Obstacle() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Die() override;

    void Park();

private:
    void RestPoint(float time) { Run(Rest(time)); }
    Engine::Routine Rest(float time);

    Engine::Ref<Engine::NavObstacle> _obstacle;
};

}  // namespace Soldiers::Vehicles
