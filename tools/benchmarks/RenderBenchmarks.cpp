/*
 * Times the assembly of one sample terrain, and the building of a draw list for a crowd of figures
 * on that terrain. Both benchmarks create a Runtime, register the content and then assemble the
 * same scene. The first does so afresh in each iteration with the preparation untimed; the second
 * sets the scene once and times only the shift of the crowd and the list.
 */
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/models/Figures.h"
#include "content/terrain/Terrain.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

void BuildRiverFarm(Object& scene) {
    const Content::TerrainPlan plan{.base = Content::BasePlan{},
                                    .waters = {{.points = {{-50, 30}, {0, 22}, {50, 14}}}}};
    Content::BuildTerrain(scene, plan, {{.points = {kZero, {8, 0, 55}}}, {.points = {kZero, {-50, 0, -10}}}}, {});
}

// With its colliders and its navigation mesh.
void TerrainBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new runtime for each iteration, so that levels do not add up from one to the next.
        const Runtime runtime;
        Content::RegisterAll();
        state.ResumeTiming();
        Assemble("Level", BuildRiverFarm);
    }
}
BENCHMARK(TerrainBuild)->Unit(benchmark::kMillisecond);

// Figures, all in view and all moving.
void DrawListBuild(benchmark::State& state, int kindCount) {
    using namespace Content::Models;
    const Runtime runtime;
    Content::RegisterAll();
    Assemble("Level", BuildRiverFarm);
    Object& eye = World::SpawnRoot().AddChild("Eye", {0, 50, -60});
    eye.LookAt(kZero);
    eye.Add<Camera>().fieldOfView = 50;
    // Taken with the camera in place but before the crowd exists, so that the subtraction at the
    // end leaves only the calls that the figures add.
    const int callsWithoutFigures = BuildDrawList().Stats().drawCalls;
    Object& crowd = World::CreateObject("Crowd");
    for (int i = 0; i < state.range(); ++i) {
        Object& figure = crowd.AddChild("Figure", {Random().Range(-15.0f, 15.0f), 0, Random().Range(-15.0f, 40.0f)});
        // With a kindCount of 1 the remainder is always 0 and all figures are alike; with more,
        // the kinds take turns. It must not be 0.
        AddFigure(figure, GetFigure(static_cast<FigureKind>(i % kindCount)));
    }
    for (auto _ : state) {
        // Moving the parent moves all figures at once. The offset is set, not added, so the crowd
        // never drifts out of view.
        crowd.SetPosition(Flat(Random().InsideUnitSphere()));
        benchmark::DoNotOptimize(BuildDrawList());
    }
    state.counters["addedDrawCalls"] = BuildDrawList().Stats().drawCalls - callsWithoutFigures;
    state.counters["triangles"] = BuildDrawList().Stats().triangles;
}
BENCHMARK_CAPTURE(DrawListBuild, OneKind, 1)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawListBuild, AllKinds, Content::Models::kFigureKindCount)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
