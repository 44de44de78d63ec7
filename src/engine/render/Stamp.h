#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// The pictures that particles, trails and decals are drawn with. All are white, to be tinted.
enum class Stamp : std::uint8_t {
    Glow,    // a soft round light
    Disc,    // a round dot with a clean edge
    Puff,    // a shaded, lumpy cloud: smoke, dust, fireballs
    Flash,   // a spiky star: muzzle flashes, sparkles
    Ring,    // a thin circle: shock waves, ripples
    Square,  // confetti, chips
    Scorch,  // a ragged blot
    Target,  // a ring with cross hairs
};

// All stamps side by side in one row of square cells, in the order above.
struct StampSheet {
    static constexpr int kCount = 8;
    static constexpr int kCellSize = 128;  // pixels

    // Two bytes a pixel: brightness multiplied by opacity, then opacity. Rows run from the bottom up.
    static std::vector<std::uint8_t> Paint();
};

}  // namespace Engine
