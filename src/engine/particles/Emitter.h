#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Stamp.h"

namespace Engine {

// Each particle draws its own value between the two.
struct Spread {
    float min = 0;
    float max = min;
};

enum class Facing {
    Camera,
    Velocity,  // drawn out along its motion: sparks, rain
    Up,        // lies level: shock waves, ripples
};

// The recipe for one kind of particle. An effect is several of them: a flash, a fireball, smoke, debris.
struct Emitter {
    // When.
    int burst = 0;    // particles released at once
    float rate = 0;   // particles a second for as long as the system's duration lasts
    float delay = 0;  // seconds after the system starts

    // Where, in the object's space.
    Vec3 offset{0};
    Vec3 box{0};              // size of the box in which they start
    float radius = 0;         // they also start up to this far along their way
    Vec3 direction{0, 1, 0};  // axis of the cone in which they fly
    float cone = 180;         // degrees from that axis; 180 is every way
    bool upright = false;     // ignores how the object is turned, so that dust rises whatever hit the ground
    bool follow = false;      // live particles move with the object, as a muzzle flash does

    // Motion.
    Spread life{1};       // seconds
    Spread speed{0};      // metres a second
    float gravity = 0;    // metres a second squared, downward; negative rises
    float drag = 0;       // rate at which speed dies away, per second
    Spread spin{0};       // degrees a second, either way round
    bool bounce = false;  // off the level y = 0

    // Look.
    Stamp stamp = Stamp::Puff;
    SharedMesh mesh = nullptr;  // when set, drawn tumbling and lit in place of the stamp; it shrinks away, not fades
    Facing facing = Facing::Camera;
    float stretch = 0.05f;                    // with Facing::Velocity: seconds of motion added to the length
    Spread size{1};                           // metres across
    float endSize = 1;                        // times the size at death; the change is quick at first, then slows
    std::vector<Color> colors{{1, 1, 1, 1}};  // spaced evenly over the life
    std::vector<Color> palette{};             // when not empty, each particle is also tinted by one of these
    float fadeIn = 0;                         // share of the life
    float fadeOut = 0.4f;                     // share of the life
    bool glows = false;                       // keeps its colour at night, as fire does; smoke is lit by the scene
    float additive = 0;                       // 0 covers what is behind it, 1 only adds light to it

    // Each particle lights its surroundings this far, in metres. Meant for the single flash of a shot or a blast.
    float lightRange = 0;
};

}  // namespace Engine
