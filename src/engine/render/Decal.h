#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Stamp.h"

namespace Engine {

// A mark on the ground, in its material's colour. It lies level at its object's position however the object is turned.
class Decal : public Renderer {
public:
    Stamp stamp = Stamp::Scorch;
    float size = 2;  // metres across, times the object's scale

private:
    void Draw(DrawListBuilder& builder) const override;
};

}  // namespace Engine
