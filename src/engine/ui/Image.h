#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class FillMethod {
    None,
    Horizontal,  // from the left
    Radial,      // clockwise from the top
};

// A picture tinted by the colour or, with no sprite, a plain shape in that colour. Lengths are in canvas units.
class Image : public Graphic {
public:
    static constexpr float kRound = 1e4f;  // as a corner radius: a disc or a pill

    Sprite sprite;
    float slice = 0;  // a rim this wide keeps its size while the middle stretches; at 0 the picture keeps its shape

    float cornerRadius = 0;
    float ringWidth = 0;        // above 0, only a rim this wide is drawn
    float softness = 0;         // over how long a way the edge fades, for shadows and glows
    float lip = 0;              // a darker copy shows this far below the shape, which makes it look thick
    Color bottomTint = kWhite;  // multiplies the colour more and more towards the lower edge

    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(const Painter& painter, Rect area) const override;

private:
    void PaintPicture(const Painter& painter, Rect area) const;
    void PaintWhole(const Painter& painter, Rect area) const;
};

}  // namespace Engine
