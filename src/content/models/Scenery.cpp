#include "content/models/Scenery.h"

#include <algorithm>

#include "content/models/SceneryDesign.h"

namespace Content::Models {

const std::vector<Part>& AllScenery() {
    static const std::vector<Part> scenery = [] {
        constexpr float kGroundBrightness = 0.86f;
        std::vector<Part> parts;
        for (const auto& set : {NatureScenery(), FarmScenery(), DesertScenery(), HarbourScenery(), BaseScenery()}) {
            // Scenery is only ever seen from above.
            for (const auto& [name, shape] : set) {
                parts.push_back(MakePart(name, shape.Without(-Engine::kUp).Shaded(kGroundBrightness)));
            }
        }
        return parts;
    }();
    return scenery;
}

const Part* FindScenery(std::string_view name) {
    const auto& scenery = AllScenery();
    const auto found = std::ranges::find(scenery, name, &Part::name);
    return found == scenery.end() ? nullptr : &*found;
}

}  // namespace Content::Models
