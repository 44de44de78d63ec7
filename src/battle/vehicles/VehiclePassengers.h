#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Soldiers::Vehicles {

// The units that ride below this object. They get off in pairs at the unloading point, unless they are the vehicle's
// crew. For the battle the vehicle is finished once they have all left or all died, even if its hull still stands.
class VehiclePassengers : public Engine::Component {
public:
    bool rotateBackwards = false;                   // they turn round to get off
    bool invulnerablePassengers = false;            // while aboard
    float delayBetweenSoldier = 0.5f;               // seconds of game time from one pair to the next
    float runDuration = 1;                          // seconds to the jump-off point
    float jumpDuration = 0.5f;                      // seconds from there to the landing point
    Engine::Ref<Engine::Object> jumpPos, jumpPos2;  // the first and second of each pair use one side each
    Engine::Ref<Engine::Object> landPos, landPos2;
    Engine::Ref<Engine::Object> targetDestination;  // where they march; the lane's end if empty

    const std::vector<Engine::Ref<SoldierBase>>& Passengers() const { return _soldiers; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ReplaceRegularWithSpecial();
    void Board(SoldierBase& passenger) const;
    void UnloadPassengers();
    Engine::Routine Unload();
    void Disembark(SoldierBase& passenger, bool secondSide);
    void UnloadEnd(SoldierBase& soldier) const;
    void SetVulnerablePassengers();
    void CheckPassengerStatus(SoldierBase& fallen);

    std::vector<Engine::Ref<SoldierBase>> _soldiers;
    Engine::Ref<SoldierBase> _soldierBase;  // the vehicle
};

}  // namespace Soldiers::Vehicles
