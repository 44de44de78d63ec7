#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Animator;

// A motion of rigid limbs, as offsets from their rest pose, so that one clip fits figures of any build.
struct AnimationClip {
    struct Key {
        float phase = 0;  // 0 at the clip's start, 1 at its end
        Vec3 rotation;    // Euler degrees, on top of the rest rotation
        Vec3 offset;      // metres in the limb's parent, on top of the rest position
    };

    // The keys of one limb, in order of phase, joined by a smooth curve that never overshoots them. In a looping
    // clip the last key leads round to the first.
    struct Track {
        std::string limb;  // the name of an object below the animator's
        std::vector<Key> keys;
    };

    // Called each time the clip passes the phase.
    struct Cue {
        float phase = 0;
        std::function<void(Animator&)> call;
    };

    float duration = 1;  // seconds of game time
    bool loop = true;    // otherwise the clip holds its last pose
    std::vector<Track> tracks{};
    std::vector<Cue> events{};
};

}  // namespace Engine
