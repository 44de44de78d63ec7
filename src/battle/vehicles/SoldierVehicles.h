#pragma once

#include "battle/vehicles/DrivenUnit.h"

namespace Soldiers::Base {
class SoldierShoot;
}

namespace Soldiers::Vehicles {

// An enemy vehicle. This plain kind drives through its lane's unloading point.
class SoldierVehicles : public DrivenUnit {
public:
    enum class VehicleType { Land, Water, Air };

    bool showShotFeedback = false;  // announces an air or water kill if it is destroyed before it parks
    VehicleType vehicleType = VehicleType::Land;

    virtual void PassengerSwitchedToSpecial() {}

protected:
    void OnEnable() override;
    void Die() override;

    virtual void OnUnloadPointReached() {}
    virtual void OnEndPointReached() {}

    bool _unloadPointReached = false;
};

// Parks at the unloading point, where its passengers get off.
class TransportVehicles : public SoldierVehicles {
private:
    void OnUnloadPointReached() override;
};

// Parks at the unloading point, and from there fires across the whole field.
class AttackVehicles : public SoldierVehicles {
private:
    void OnUnloadPointReached() override;
};

// Drives on, and its passengers stay aboard as its crew.
class AttackPassengerVehicles : public SoldierVehicles {
public:
    void PassengerSwitchedToSpecial() override;

private:
    void OnUpdate() override;

    Engine::Ref<Base::SoldierShoot> _passengerShoot;
};

}  // namespace Soldiers::Vehicles
