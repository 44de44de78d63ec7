/*
 * Times single engine frames under three loads: a crowd that walks and senses, a crowd that stands
 * within sight of itself, and bodies that have just been thrown. Each benchmark has a Runtime
 * before it makes an object, fills the world through the build functions, and then steps it by
 * Runtime::kFrameStep in its timed loop. Building happens before that loop or while the timer is
 * paused, so the figures hold frames and not set-up.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Destruction.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

constexpr int kThrowFrames = 60;  // for which thrown bodies are measured

// Sits beside each sensor, so that enter and exit events have a receiver and each exit takes back
// what an enter added.
struct Lookout : Component, TriggerListener {
    int inSight = 0;

    void OnTriggerEnter(Collider&) override { ++inSight; }
    void OnTriggerExit(Collider&) override { --inSight; }
};

// A reach of 55 gives x and z from -55 to 55, a square around the origin at height 0.
Vec3 SomewhereWithin(float reach) { return {Random().Range(-reach, reach), 0, Random().Range(-reach, reach)}; }

// The box is 4 thick with its centre at -2, so its top lies at height 0, where SomewhereWithin
// puts things.
void BuildSolidGround() { World::CreateObject("Ground").Add<BoxCollider>(Vec3(400, 4, 400), Vec3(0, -2, 0)); }

// Two equal sides, which is the most that there can be to sense.
Object& BuildSensingUnit(int index, Vec3 position, float nearRange, float farRange) {
    return Assemble("Unit", [&](Object& unit) {
        unit.SetPosition(position);
        Object& body = unit.AddChild("Body");
        // Even units are blue and odd ones red, and each senses only the other colour: 300 units
        // make 150 against 150.
        body.tag = index % 2 == 0 ? "Blue" : "Red";
        body.Add<CapsuleCollider>(0.5f, 2.0f, kUp).SetTrigger(true);
        // Each range has a child and a Lookout of its own, so the near and the far count stay
        // apart.
        for (const float range : {nearRange, farRange}) {
            Object& senses = unit.AddChild("Senses");
            senses.Add<SensorSphere>(range).tags = {index % 2 == 0 ? "Red" : "Blue"};
            senses.Add<Lookout>();
        }
    });
}

void WalkingSensingUnits(benchmark::State& state) {
    constexpr float kField = 55;
    Runtime runtime;
    BuildSolidGround();
    World::CreateObject("Field").Add<NavMeshSurface>();
    std::vector<NavAgent*> agents;
    agents.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) {
        agents.push_back(&BuildSensingUnit(i, SomewhereWithin(kField), 10, 25).Add<NavAgent>());
    }
    for (auto _ : state) {
        for (NavAgent* agent : agents) {
            // Whoever has arrived gets a new goal, so the crowd keeps walking however many
            // iterations run.
            if (agent->RemainingDistance() == 0) agent->SetDestination(SomewhereWithin(kField));
        }
        runtime.Frame(Runtime::kFrameStep);
    }
}
BENCHMARK(WalkingSensingUnits)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void UnitsAllInSightOfEachOther(benchmark::State& state) {
    Runtime runtime;
    // The square from -15 to 15 has a diagonal of about 42.4, less than the near range of 50, so
    // both spheres of each unit reach all its enemies.
    for (int i = 0; i < state.range(); ++i) BuildSensingUnit(i, SomewhereWithin(15), 50, 60);
    // An untimed frame, so that the first meeting of the whole crowd stays out of the figure.
    runtime.Frame(Runtime::kFrameStep);
    for (auto _ : state) runtime.Frame(Runtime::kFrameStep);
}
BENCHMARK(UnitsAllInSightOfEachOther)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BuildThrownRagdoll(Object& doll) {
    doll.SetPosition(SomewhereWithin(10) + kUp);
    Rigidbody* torso = nullptr;
    for (const Vec3 limb : {kZero, kUp, kRight, -kRight, Vec3(0.5f, -1, 0), Vec3(-0.5f, -1, 0)}) {
        Object& part = doll.AddChild("Limb", limb * 0.3f);
        part.Add<BoxCollider>(Vec3(0.4f), limb * 0.3f);
        auto& body = part.Add<Rigidbody>();
        body.AddExplosionForce(Random().Range(150.0f, 400.0f), kZero, 0, 10);
        // The first limb finds no torso and becomes it; the other five are joined to it. With
        // these two lines swapped, the torso would be joined to itself.
        if (torso) part.Add<Joint>().connectedBody = torso;
        if (!torso) torso = &body;
    }
}

void BuildCollapsingWall(Object& wall) {
    wall.SetPosition(SomewhereWithin(90));
    auto& shatter = wall.Add<Shatter>();
    for (int row = 0; row < 4; ++row) {
        // Four rows of five make 20 blocks a wall, so the largest run, 110 walls, has 2200 blocks,
        // which is the maxFragmentAmount set in ThrownBodies.
        for (int column = 0; column < 5; ++column) shatter.Cut("Block", Vec3(column, 0.5f + row, 0), kOne);
    }
    wall.Add<Structure>().Damage(1);
}

// The mean frame of the first second, while all are awake.
void ThrownBodies(benchmark::State& state, void (*build)(Object&)) {
    std::optional<Runtime> runtime;
    int frame = 0;
    for (auto _ : state) {
        // Frames 0, 60 and 120 of the 180 iterations each start a new world, so bodies are never
        // measured beyond their first 60 frames.
        if (frame++ % kThrowFrames == 0) {
            state.PauseTiming();
            // Destroys the previous runtime before it makes the next.
            runtime.emplace();
            BuildSolidGround();
            World::CreateObject("Manager").Add<DestructionManager>().maxFragmentAmount = 2200;
            for (int i = 0; i < state.range(); ++i) Assemble("Thrown", build);
            state.ResumeTiming();
        }
        runtime->Frame(Runtime::kFrameStep);
    }
    state.counters["awake"] = Physics::AwakeBodyCount();
}
BENCHMARK_CAPTURE(ThrownBodies, Ragdolls, BuildThrownRagdoll)
    ->Arg(100)
    ->Iterations(3 * kThrowFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThrownBodies, Walls, BuildCollapsingWall)
    ->Arg(10)
    ->Arg(110)
    ->Iterations(3 * kThrowFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
