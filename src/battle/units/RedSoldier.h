#pragma once

#include "battle/units/SoldierCharacter.h"

namespace Soldiers {

// An enemy on foot, zombies included. Its body fades away and is handed to the battle controller.
class RedSoldier final : public SoldierCharacter {
private:
    void Die() override;
    void DisableUnitObject();
};

}  // namespace Soldiers
