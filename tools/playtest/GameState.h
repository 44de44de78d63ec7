#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Soldiers {
class SoldierBase;
}

// Readings of the running game. None of them changes it, not even by creating a manager that is not there yet.
namespace Playtest {

int SavedLevel();  // 0 until the game has loaded its progress
int Gold();
std::string LevelScene();  // empty between levels

// The living units that the battle knows of.
std::vector<Soldiers::SoldierBase*> Allies();
std::vector<Soldiers::SoldierBase*> Enemies();

// What stands in the clear field: on the screen, in front of the camera, and neither under a control that a touch would
// reach nor under one of the battle display's fixed panels (the gold and ally counters and the wave header). A unit
// counts by the point a metre above its feet; the helicopter is the escape mission's, 0 when there is none.
struct InView {
    int allies = 0;
    int enemies = 0;
    int helicopter = 0;
};
InView UnitsInView();

// Of the units' positions and health, bit for bit.
std::uint64_t BattleHash();

// All of these and more, as one line of JSON.
std::string StateJson();

}  // namespace Playtest
