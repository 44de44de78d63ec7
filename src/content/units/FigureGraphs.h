#pragma once

#include <memory>

#include "content/models/Figures.h"
#include "content/units/FigureClips.h"
#include "engine/animation/AnimatorGraph.h"

// The state machines of the units on foot. With their hooks they are the units' minds as well as their looks.
namespace Content {

struct FigureMotion {
    const Models::Figure& figure;
    Clips::Gait gait;
    Clips::Attack attack;
    float attackPeriod;  // seconds
};

using SharedGraph = std::shared_ptr<const Engine::AnimatorGraph>;

// Marches when released by a lane; otherwise patrols its post and makes short sallies.
SharedGraph MakeSoldierGraph(const FigureMotion& motion);

// Never leaves its place.
SharedGraph MakeSentryGraph(const FigureMotion& motion);

// Climbs out of the ground, and never gives up a chase.
SharedGraph MakeZombieGraph(const FigureMotion& motion);

}  // namespace Content
