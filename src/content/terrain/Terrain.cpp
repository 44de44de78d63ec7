/*
 * Builds a level's terrain in a fixed order: the land's shape, then the ground to keep clear, then
 * scenery and paint, and finally bridges, footing, navigation and sky. The clearings and gates
 * must be reserved before the landscaper runs, since it fills whatever is free.
 */
#include "content/terrain/Terrain.h"

#include "content/terrain/Earthworks.h"
#include "content/terrain/Footing.h"
#include "content/terrain/Landscaper.h"
#include "content/terrain/Skies.h"
#include "engine/scene/Object.h"

namespace Content {

using namespace Engine;

void BuildTerrain(Object& scene, const TerrainPlan& plan, const std::vector<Route>& routes,
                  const std::vector<Clearing>& clearings) {
    Object& terrain = scene.AddChild("Terrain");
    const ThemeStyle& style = StyleOf(plan.theme);
    const Landform land(plan, routes);

    // Each gets a different run of numbers from the one seed.
    GroundPainter painter(land, style, plan.seed);
    SceneryPlacer placer(terrain.AddChild("Scenery"), land, plan.seed ^ 0x1000);
    Landscaper landscaper(land, style, painter, placer, plan.seed ^ 0x2000);
    for (const Clearing& clearing : clearings) placer.Reserve(OnMap(clearing.center), clearing.radius);
    for (const Landform::Gate& gate : land.Gates()) {
        AddGate(terrain, gate, style.hilltop);
        // Covers the mouth, the earth on both flanks and a margin: a gate 6 m wide reserves 3 + 3
        // + 1.5 = 7.5 m.
        placer.Reserve(gate.at, gate.width / 2 + Landform::Gate::kFlank + 1.5f);
    }
    landscaper.Follow(plan);
    landscaper.FillIn();
    // Gives up the painter, so all painting has to be done by now.
    std::move(painter).Hang(terrain);

    for (const Landform::Crossing& crossing : land.Crossings()) {
        const auto covers = [&](const Clearing& clearing) {
            return Distance(OnMap(clearing.center), crossing.Middle()) < clearing.radius;
        };
        if (std::ranges::none_of(clearings, covers)) AddBridge(terrain, crossing);
    }
    AddFooting(terrain, land);
    AddNavigation(terrain, routes, clearings);
    AddSky(scene, plan.theme, plan.night);
}

}  // namespace Content
