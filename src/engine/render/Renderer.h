#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

// Something drawn with a material of its own. It shows while it is enabled and its object is active.
class Renderer : public Drawable {
public:
    Material material;
};

}  // namespace Engine
