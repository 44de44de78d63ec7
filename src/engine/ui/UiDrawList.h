#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiAtlas.h"

namespace Engine {

enum class UiBrush { Picture, Glyph, Shape };

struct UiVertex {
    Vec4 position;  // in clip space
    Vec2 uv;        // in the atlas; of a shape, canvas units from its middle
    Vec4 shape;     // of a shape: half width, half height, corner radius, ring width
    float edge;     // of a glyph: the distance value, 0..1, at which it ends; of a shape: its softness
    float brush;    // a UiBrush
    std::array<std::uint8_t, 4> color;
};

// Every canvas as one list of triangles, back to front. This is the port between the screens and a renderer.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const UiAtlas> atlas;

    int Triangles() const { return static_cast<int>(indices.size() / 3); }
};

// The world canvases that the main camera sees, then the screen canvases. The list is valid until the next call.
const UiDrawList& BuildUiDrawList();

}  // namespace Engine
