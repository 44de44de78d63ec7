/*
 * Lays out points ring by ring on the level plane through refPosition, so three layers give 1 + 6
 * + 12 = 19 points.
 */
#include "core/utilities/Formation.h"

namespace Utilities::Helpers {

using namespace Engine;

std::vector<Vec3> Formation::HexFormationPositions(Vec3 refPosition, int layerCount, float spacing) {
    std::vector<Vec3> points;
    for (int layer = 0; layer < layerCount; ++layer) {
        points.push_back(refPosition + kRight * (static_cast<float>(layer) * spacing));
        // The corner pushed above is the ring's first point, so 6 * layer - 1 steps complete it.
        // Layer 0 takes no step and so never divides by zero.
        for (int step = 0; step < 6 * layer - 1; ++step) {
            const int side = step / layer;
            const float heading = Radians(static_cast<float>(-60 * side - 30));
            points.push_back(points.back() + Vec3(std::sin(heading), 0, std::cos(heading)) * spacing);
        }
    }
    return points;
}

}  // namespace Utilities::Helpers
