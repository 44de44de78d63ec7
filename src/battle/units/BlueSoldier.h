/*
 * An ally whose Escape override starts the jump into the helicopter; OnHelicopter then reports it,
 * after the jump or a revive aboard.
 */
#pragma once

#include "battle/units/SoldierCharacter.h"

namespace Soldiers {

// One of the player's troops.
class BlueSoldier final : public SoldierCharacter {
public:
    void ShowNewIndicator();

private:
    void OnEnable() override;
    void Escape(Spawner::EscapeHelicopter& escapeHelicopter) override;

    void Dance();
    void JumpToHelicopter(Spawner::EscapeHelicopter& helicopter);
    void OnHelicopter();
    void ReportIfAboard();
};

}  // namespace Soldiers
