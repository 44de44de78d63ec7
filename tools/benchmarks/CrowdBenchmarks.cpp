/*
 * Measures three costs of a crowded battle: building the walkable field, moving agents over it and
 * animating figures. Each benchmark sets up a Runtime before it creates objects, and the latter
 * two keep that setup outside the timed loop and time single frames of a fixed step.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

Vec3 SomewhereOnTheField() { return {Random().Range(-55.0f, 55.0f), 0, Random().Range(-55.0f, 55.0f)}; }

// Forty areas of 6 by 4 are placed and turned at random, so they may overlap. A Runtime has to
// exist before the call.
Object& BuildFieldWithHouses() {
    return Assemble("Field", [](Object& field) {
        field.Add<NavMeshSurface>();
        for (int i = 0; i < 40; ++i) {
            Object& house = field.AddChild("House", SomewhereOnTheField());
            house.SetLocalEulerAngles({0, Random().Range(0.0f, 90.0f), 0});
            house.Add<NavArea>().size = {6, 4};
        }
    });
}

void NavMeshBuild(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh Runtime for each round, so its start and end are part of the measured time.
        const Runtime runtime;
        BuildFieldWithHouses();
    }
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

void WalkingAgents(benchmark::State& state) {
    Runtime runtime;
    Object& field = BuildFieldWithHouses();
    std::vector<NavAgent*> agents;
    agents.reserve(state.range());
    for (int i = 0; i < state.range(); ++i)
        agents.push_back(&field.AddChild("Agent", SomewhereOnTheField()).Add<NavAgent>());
    for (auto _ : state) {
        for (NavAgent* agent : agents) {
            // An agent without distance left gets a new goal, so the crowd never comes to rest.
            // Setting goals is part of the timed work.
            if (agent->RemainingDistance() == 0) agent->SetDestination(SomewhereOnTheField());
        }
        runtime.Frame(Runtime::kFrameStep);
    }
}
BENCHMARK(WalkingAgents)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void AnimatedFigures(benchmark::State& state) {
    Runtime runtime;
    AnimationClip run;
    for (const char* limb : {"Torso", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
        // Each limb swings from -40 to 40 degrees within half a second.
        run.tracks.push_back({limb, {{0, {-40, 0, 0}}, {0.5f, {40, 0, 0}}}});
    }
    // All figures share this one graph, which has a single state and no transitions.
    const auto graph =
        std::make_shared<AnimatorGraph>(std::vector<AnimatorState>{{"Run", run}}, std::vector<AnimatorTransition>{});
    for (int i = 0; i < state.range(); ++i) {
        Assemble("Figure", [&](Object& figure) {
            // The children take their names from the tracks, so that each track has a limb to
            // move.
            for (const AnimationClip::Track& track : run.tracks) figure.AddChild(track.limb);
            figure.Add<Animator>().graph = graph;
        });
    }
    for (auto _ : state) runtime.Frame(Runtime::kFrameStep);
}
BENCHMARK(AnimatedFigures)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
