#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Turns a picture of coverage (0 outside a shape, 255 inside, between on its edge) into one of distances to the edge:
// 128 on it, falling to 0 at `spread` texels outside and rising to 255 as far inside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int spread);

}  // namespace Engine
