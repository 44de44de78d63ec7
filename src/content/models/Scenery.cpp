/*
 * Gathers the scenery of all themes into one list on first use, finds pieces by name and adds them
 * with their moving parts.
 */
#include "content/models/Scenery.h"

#include <algorithm>

#include "content/models/SceneryDesign.h"

namespace Content::Models {

const std::vector<Scenery>& AllScenery() {
    static const std::vector<Scenery> scenery = [] {
        constexpr float kGroundBrightness = 0.86f;
        std::vector<Scenery> parts;
        for (const auto& set : {NatureScenery(), FarmScenery(), DesertScenery(), HarbourScenery(), BaseScenery()}) {
            // Scenery is only ever seen from above.
            for (const auto& [name, shape, moving] : set) {
                // Only the fixed shape is trimmed and darkened; moving parts arrive already made.
                parts.push_back({MakePart(name, shape.Without(-Engine::kUp).Shaded(kGroundBrightness)), moving});
            }
        }
        return parts;
    }();
    return scenery;
}

const Scenery* FindScenery(std::string_view name) {
    const auto& scenery = AllScenery();
    // The name must match exactly. The pointer stays good, as the list never changes.
    const auto found = std::ranges::find(scenery, name, &Part::name);
    return found == scenery.end() ? nullptr : &*found;
}

Engine::Object& AddScenery(Engine::Object& parent, const Scenery& scenery) {
    Engine::Object& body = AddPart(parent, scenery);
    Engine::Object* holder = &body;
    Engine::Vec3 holderPivot = scenery.pivot;
    for (const MovingPart& moving : scenery.moving) {
        // Each part becomes the parent of the next, so the pivot must move on with it; the flag's
        // second panel is placed from the first.
        holder = &AddMovingPart(*holder, moving, holderPivot);
        holderPivot = moving.part.pivot;
    }
    return body;
}

}  // namespace Content::Models
