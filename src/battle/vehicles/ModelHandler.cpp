/*
 * Shows the child models that suit a level, and passes the parts of a shown variant to the unit
 * through its model switch event. Each variant also sets its own head light once, at the start.
 */
#include "battle/vehicles/ModelHandler.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/SoldierEvents.h"
#include "engine/render/Light.h"

namespace Soldiers::Vehicles {

using namespace Engine;

void ModelComponents::OnCreate() {
    components.model = Owner();
    _headLight = Owner().GetInChildren<Light>();
}

void ModelComponents::OnStart() {
    const auto* battle = Spawner::RedTroopSpawnHandler::Instance();
    // With no spawn handler in the scene the light goes off, as by day.
    if (_headLight) _headLight->SetEnabled(battle && battle->MissionType() == Enums::MissionType::Night);
}

void ModelHandler::SwitchModels(int index) {
    const auto level = static_cast<float>(index);
    for (Object* child : Owner().Children()) {
        const auto* variant = child->Get<ModelComponents>();
        // A child without ModelComponents keeps whatever state it has.
        if (!variant) continue;
        // A range of 1 to 3 shows the variant at level 3 and hides it at 0 or 4. Ranges may
        // overlap, and then several variants show.
        const bool shown = variant->minMaxLevel.x <= level && level <= variant->minMaxLevel.y;
        child->SetActive(shown);
        if (shown && variant->switchComponents && _events) _events->ModelSwitch(variant->components);
    }
}

void ModelHandler::OnCreate() {
    _events = Owner().GetInParent<SoldierEvents>();
    if (!Owner().Children().empty()) _deformedModel = Owner().Children().front();
}

}  // namespace Soldiers::Vehicles
