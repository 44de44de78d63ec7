#pragma once

#include "engine/animation/AnimationClip.h"

// The motions of the six-limbed figures. Besides the limbs they move "Body", the object that all of them hang from.
namespace Content::Clips {

inline constexpr const char* kBody = "Body";

// How a figure carries itself.
enum class Gait {
    March,
    Shamble,  // lurches, arms out
    Scuttle,  // low on splayed legs
    Hover,    // hangs from a jet pack
    Fly,      // its arms are wings
};

enum class Attack {
    Recoil,
    HeavyRecoil,  // the shot rocks the whole body
    Throw,
    Breathe,
    Strike,
};

// One cycle of running lasts a second; played at speed / Stride, the planted foot stands still. Lengths are in metres.
Engine::AnimationClip Run(Gait gait, float legLength);
float Stride(Gait gait, float legLength);

// Metres above the ground at which the feet are carried.
float Lift(Gait gait);

Engine::AnimationClip Idle(Gait gait);
Engine::AnimationClip Dance(Gait gait);

// One attack every `period` seconds, with `release` as the event of the shot or the blow.
Engine::AnimationClip Fight(Attack attack, Gait gait, float period, void (*release)(Engine::Animator&));

// Claws its way up out of the ground, once.
Engine::AnimationClip Climb(float height);

}  // namespace Content::Clips
