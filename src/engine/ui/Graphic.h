#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

// Something drawn in its object's rectangle, below a canvas. Disabling the component hides it.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = false;  // stops touches from reaching what is behind it; controls do that by themselves

    virtual void Paint(const Painter& painter, Rect area) const = 0;

    // What a player reads in it, if anything.
    virtual std::string PlainText() const { return {}; }
};

}  // namespace Engine
