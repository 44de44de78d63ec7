#pragma once

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

struct ShapeStyle {
    float cornerRadius = 0;
    float ringWidth = 0;
    float softness = 0;
};

// Adds one graphic's triangles to a draw list. Its arguments are in the graphic's own space. Clipping and fills cut
// the triangles themselves, which is what lets every screen go in one draw call.
class Painter {
public:
    Painter(UiDrawList& list, const Mat4& worldToClip, const Mat4& localToWorld, Color tint, std::optional<Rect> clip);

    // A painter that also leaves out what is behind the line through `point`, seen from the side that `keep` points to.
    [[nodiscard]] Painter Cut(Vec2 point, Vec2 keep) const;

    // A painter whose origin is moved, and which is turned anticlockwise and scaled about it.
    [[nodiscard]] Painter Placed(Vec2 origin, float degrees, float scale) const;

    void Picture(Rect area, Rect region, Color color) const;
    void Glyph(Rect area, Rect region, Color color, float edge) const;
    void Shape(Rect area, ShapeStyle style, Color top, Color bottom) const;

private:
    static constexpr std::size_t kMaxCuts = 6;  // a clip's four sides and a sector's two

    void Quad(Rect area, Rect uv, Color top, Color bottom, UiVertex vertex) const;

    UiDrawList* _list;
    Mat4 _toClip;
    Color _tint;
    std::array<Vec3, kMaxCuts> _cuts;  // each keeps the points where dot(cut, (x, y, 1)) >= 0
    std::size_t _cutCount = 0;
};

}  // namespace Engine
