#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Gives its object a rectangle, placed by anchors in that of its parent. The object's origin is the pivot, so moving,
// turning and scaling the object do the same to the rectangle. On a screen canvas, world positions are screen points.
class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle, from its bottom left. Along an axis on which the two differ, this
    // rectangle stretches with its parent. The anchored position stays as it is.
    void SetAnchors(Vec2 min, Vec2 max);

    // A fraction of this rectangle. The anchored position stays as it is.
    void SetPivot(Vec2 pivot);

    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    // Of the bottom left and top right corners, from the lower and upper anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeBeyondAnchors * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeBeyondAnchors; }
    void SetOffsets(Vec2 min, Vec2 max);

    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }

    // The upright box around it as it stands in the world.
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const;

private:
    void OnValidate() override { LayOut(); }

    Rect ParentRect() const;
    void LayOut();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeBeyondAnchors{100};

    Vec2 _anchorPoint;  // in the parent's space
    Vec2 _size{100};
};

// The object's rectangle, which is added if it has none.
RectTransform& RectOf(Object& object);

}  // namespace Engine
