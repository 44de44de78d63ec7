/*
 * Works out a rectangle's size and anchor point from its parent's rectangle, and passes each
 * change on to the rectangles below. Setters store their value and call LayOut, which keeps the
 * anchored position. Size is held as the excess over the span between the anchors, which is what
 * lets a rectangle stretch.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    LayOut();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    LayOut();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
}

void RectTransform::SetSize(Vec2 size) {
    // With anchors 0 and 1 in a parent 400 wide, a size of 300 is stored as -100, and becomes 400
    // when the parent grows to 500.
    _sizeBeyondAnchors = size - ParentRect().Size() * (_anchorMax - _anchorMin);
    LayOut();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeBeyondAnchors = max - min;
    LayOut();
    // Offsets of 10 and -20 store -30 as the size, and with a pivot of 0.5 put the pivot at 10 -
    // 15 = -5.
    SetAnchoredPosition(min + _sizeBeyondAnchors * _pivot);
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = Owner().TransformPoint({local.min, 0});
    Rect box{first, first};
    // All four corners are needed, since a turned rectangle may have its extremes at any of them.
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = Owner().TransformPoint({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Vec3 scale = Owner().WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out first.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(Owner().InverseTransformPoint({worldPoint, 0}));
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

// The object's local position stays the one truth, which tweens may write: it only follows the anchors' movement.
void RectTransform::LayOut() {
    const Rect parent = ParentRect();
    // Read before the anchor point changes, because it is derived from the old one.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    _size = parent.Size() * (_anchorMax - _anchorMin) + _sizeBeyondAnchors;
    SetAnchoredPosition(position);

    // Children measure themselves against this rectangle, so they follow once its size is set.
    for (const Object* child : Owner().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->LayOut();
    }
}

RectTransform& RectOf(Object& object) {
    auto* rect = object.Get<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

}  // namespace Engine
