#pragma once

#include "content/models/Part.h"

namespace Content::Models {

// How a piece of scenery turns about its pivot, for ever and only for show.
struct Motion {
    Engine::Vec3 axis;
    float seconds;    // of game time, for one turn or one swing there and back
    float swing = 0;  // degrees either way; 0 goes round and round
    float lag = 0;    // share of a swing by which it trails the others in its place
};

inline constexpr Motion kFlutter{Engine::kUp, 1.3f, 18};

struct MovingPart {
    Part part;
    Motion motion;
};

// As AddPart, and keeps the child moving.
Engine::Object& AddMovingPart(Engine::Object& parent, const MovingPart& moving,
                              Engine::Vec3 parentPivot = Engine::kZero);

}  // namespace Content::Models
