#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// The sky is a gradient. Distant things fade into its horizon colour.
struct Sky {
    Color zenith{0.33f, 0.62f, 0.95f, 1};
    Color horizon{0.80f, 0.90f, 0.97f, 1};
};

// The light that comes from no lamp.
struct Lighting {
    // The settings that frames are drawn with. They last until they are changed, so each level sets its own.
    static Lighting& Current();

    Color ambientSky{0.60f, 0.66f, 0.80f, 1};  // on surfaces that face up; those that face down get less, and warmer
    Sky sky;
    float fogStart = 95;  // metres from the camera
    float fogEnd = 230;   // nothing farther is drawn
};

// Weather and hour, laid over the lighting of whichever level is loaded. Its colours multiply the level's, so that the
// same atmosphere suits every landscape and leaves a dark one dark.
class Atmosphere : public Component {
public:
    // The one that was enabled last, while it is on.
    static const Atmosphere* Current();

    Color sunTint{1, 1, 1, 1};
    Color ambientTint{1, 1, 1, 1};
    Color zenithTint{1, 1, 1, 1};
    Color horizonTint{1, 1, 1, 1};
    float sunLift = 0;   // degrees added to the sun's height above the horizon
    float sunSwing = 0;  // degrees added to its bearing
    float fogScale = 1;  // multiplies the fog's distances

    Lighting LaidOver(Lighting lighting) const;

private:
    void OnEnable() override;
};

}  // namespace Engine
