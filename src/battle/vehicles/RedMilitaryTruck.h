#pragma once

#include "battle/vehicles/DrivenUnit.h"

namespace Soldiers::Vehicles {

// An unarmed truck that parks at the unloading point.
class RedMilitaryTruck : public DrivenUnit {
private:
    void OnEnable() override;

    void Unload() { Park(); }
};

}  // namespace Soldiers::Vehicles
