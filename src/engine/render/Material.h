#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

class Fields;

enum class Shading : std::uint8_t {
    Lit,
    Unlit,     // shows its own colour by day and by night
    Additive,  // unlit, and brightens what lies behind it
    Ground,    // lit, with a mottled grain fixed to the world
    Water,     // lit, with moving ripples and glints
};

// How a mesh is painted. A material is a small value that travels with each drawn copy of a mesh, so a renderer may
// tint, flash or fade its own without costing a draw call, and sharing one is simply copying it.
struct Material {
    Color color{1, 1, 1, 1};    // multiplies the mesh's vertex colours; alpha below 1 makes it see-through
    Color overlay{1, 1, 1, 0};  // painted over the result as strongly as its alpha says: a hit flash, a dead grey
    Shading shading = Shading::Lit;

    void Describe(Fields& fields);
};

}  // namespace Engine
