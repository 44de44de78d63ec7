/*
 * Strikes each collected red soldier off as its death is announced, and ends the tutorial when
 * none is left.
 */
#include "battle/spawning/StaticSoldiers.h"

#include <utility>

#include "battle/units/RedSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"

namespace Soldiers::Tutorial {

void StaticSoldiers::StartActualWave() {
    if (!std::exchange(_noMoreSoldiers, true)) Events::LevelEvents::TutorialEnded();
}

void StaticSoldiers::OnCreate() {
    for (RedSoldier* soldier : Owner().GetAllInChildren<RedSoldier>()) _redSoldiers.emplace_back(soldier);
}

void StaticSoldiers::OnEnable() { Listen(Events::BattleEvents::onSoldierDieEvent, &StaticSoldiers::RemoveSoldier); }

void StaticSoldiers::RemoveSoldier(SoldierBase& soldier) {
    // A death outside the list erases nothing, so it cannot end the tutorial even when the list is
    // empty.
    if (std::erase(_redSoldiers, &soldier) > 0 && _redSoldiers.empty()) StartActualWave();
}

}  // namespace Soldiers::Tutorial
