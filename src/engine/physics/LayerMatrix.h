/*
 * Keeps for each layer the set that it ignores, so an empty table lets all meet.
 */
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace Engine {

// Which layers meet which. It is always symmetric.
class LayerMatrix {
public:
    LayerMask Meets(Layer layer) const { return ~_ignored[static_cast<int>(layer)]; }

    void Ignore(Layer layer, LayerMask others) {
        for (int index = 0; index < kLayerCount; ++index) {
            const auto other = static_cast<Layer>(index);
            // Fills the layer's own row, and the next line its column; PairFilter tests one
            // direction only and relies on both.
            if (other == layer) _ignored[index] = _ignored[index] | others;
            if (others.Contains(other)) _ignored[index] = _ignored[index] | layer;
        }
    }

private:
    std::array<LayerMask, kLayerCount> _ignored;
};

}  // namespace Engine
