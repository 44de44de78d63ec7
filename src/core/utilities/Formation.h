#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Utilities::Helpers {

struct Formation {
    Formation() = delete;

    // The centre, then level hexagonal rings round it, each walked anticlockwise from its eastern corner.
    static std::vector<Engine::Vec3> HexFormationPositions(Engine::Vec3 refPosition, int layerCount, float spacing);
};

}  // namespace Utilities::Helpers
