/*
 * Gives a living unit a marker when it spawns and takes the marker away when it dies. The two
 * battle events drive both steps, and _markers ties each tracked unit to its marker object. A
 * spawn adds an entry, and a death finds the entry, switches its object off and drops it.
 */
#include "ui/indicators/TroopLocationIndicator.h"

#include <algorithm>

#include "battle/units/RedSoldier.h"
#include "battle/vehicles/RedMilitaryTruck.h"
#include "core/events/BattleEvents.h"

namespace UI {

using namespace Engine;

void TroopLocaltionIndicatorHandler::OnEnable() {
    Listen(Events::BattleEvents::onSoldierSpawnEvent, &TroopLocaltionIndicatorHandler::DetectSoldier);
    Listen(Events::BattleEvents::onSoldierDieEvent, &TroopLocaltionIndicatorHandler::StopDetectingSoldier);
}

void TroopLocaltionIndicatorHandler::DetectSoldier(Soldiers::SoldierBase& unit) {
    // A second spawn event for a unit that is still listed adds no second marker.
    if (unit.IsDead() || std::ranges::count(_markers, Ref(unit), &Marker::unit) > 0) return;
    const bool isTruck = dynamic_cast<Soldiers::Vehicles::RedMilitaryTruck*>(&unit) != nullptr;
    const bool isRed = isTruck || dynamic_cast<Soldiers::RedSoldier*>(&unit);

    Object& object = Instantiate(isTruck ? indicatorWidePrefab : indicatorPrefab, &Owner());
    if (auto* marker = object.Get<TroopLocationIndicator>()) {
        marker->Init(unit.Owner(), isRed ? red : blue, offset, maxCameraDistance, minMaxScale);
    }
    _markers.push_back({unit, object});
}

void TroopLocaltionIndicatorHandler::StopDetectingSoldier(Soldiers::SoldierBase& unit) {
    const auto marker = std::ranges::find(_markers, Ref(unit), &Marker::unit);
    // The death of a unit that was never listed changes nothing.
    if (marker == _markers.end()) return;
    if (marker->object) marker->object->SetActive(false);
    _markers.erase(marker);
}

}  // namespace UI
