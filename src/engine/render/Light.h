#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };

// Shines along its object's forward axis while it is enabled. A directional light is the sun and casts the
// shadows; of the others, the few that matter most to the view are used, so there may be any number of them.
class Light : public Drawable {
public:
    // The directional light that was enabled last, while it is on.
    static const Light* Sun();

    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;   // 1 shows a surface that faces the light in its own colour
    float range = 10;      // metres at which a point or spot light has faded out
    float spotAngle = 30;  // degrees across the whole cone

private:
    void OnEnable() override;
    void Draw(DrawListBuilder& builder) const override;
};

}  // namespace Engine
