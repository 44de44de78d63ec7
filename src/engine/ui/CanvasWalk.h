#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class Sense {
    Sight,  // skips what is wholly transparent or scaled to nothing
    Touch,  // skips what lets touches through
};

// What the groups, controls and scroll views on and above an object do to it.
struct Inherited {
    Color tint = kWhite;
    std::optional<Rect> clip;  // screen points

    bool Shows(Vec2 screenPoint) const { return !clip || clip->Contains(screenPoint); }
};

using CanvasVisitor = std::function<void(const RectTransform&, const Inherited&)>;

// Visits the rectangles of a canvas from back to front, so that drawing and touching agree on what is on top.
void WalkCanvas(const Canvas& canvas, Sense sense, const CanvasVisitor& visit);

// The same for every screen canvas.
void WalkScreen(Sense sense, const CanvasVisitor& visit);

}  // namespace Engine
