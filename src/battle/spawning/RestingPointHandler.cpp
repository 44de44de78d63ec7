/*
 * Copies the configured lane fractions and rest times onto the scene objects on validation, and
 * gives the renderers below its owner the transparent material at start.
 */
#include "battle/spawning/RestingPointHandler.h"

#include "battle/spawning/LaneTriggers.h"
#include "engine/render/Renderer.h"

namespace Soldiers::Spawner {

void RestingPointHandler::OnValidate() {
    for (const RestingPoint& point : restingPoints) {
        // An entry without a positioner is skipped, and the others are still placed.
        if (!point.restingPoint) continue;
        point.restingPoint->SetPercent(point.location);
        if (auto* trigger = point.restingPoint->Owner().GetInChildren<RedRestingPoint>()) {
            trigger->SetRestTime(point.restTime);
        }
    }
    if (unloadingPoint) unloadingPoint->SetPercent(unloadingPointLocation);
}

void RestingPointHandler::OnStart() {
    for (Engine::Renderer* marker : Owner().GetAllInChildren<Engine::Renderer>()) marker->material = transparentGround;
}

}  // namespace Soldiers::Spawner
