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

// Of the units' positions and health, bit for bit.
std::uint64_t BattleHash();

// All of these and more, as one line of JSON.
std::string StateJson();

}  // namespace Playtest
