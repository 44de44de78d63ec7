/*
 * Times the building of the level's screens and the building of the interface draw list over a
 * crowd. Both run on a silent Runtime with all content registered. The second plays the level's
 * start through and wounds part of the crowd before it measures, because the list depends on what
 * the screens and units show by then.
 */
#include <benchmark/benchmark.h>

#include "battle/units/SoldierEvents.h"
#include "content/Content.h"
#include "content/screens/LevelScreens.h"
#include "core/events/LevelEvents.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDrawList.h"

namespace {

using namespace Engine;

// Swallows each log line, so that writing them does not enter the times.
RuntimeOptions WithoutLog() {
    return {.log = [](LogLevel, std::string_view) {}};
}

Object& AddLevelScreens() {
    return Assemble("Level", [](Object& root) { Content::BuildLevelScreens(root); });
}

// Up to the end of their first frame, in which the store fills itself.
void LevelScreensBuild(benchmark::State& state) {
    Runtime runtime(WithoutLog());
    Content::RegisterAll();
    for (auto _ : state) {
        // Without Destroy the screens of all 20 iterations would gather in the world.
        AddLevelScreens().Destroy();
        runtime.Frame(Runtime::kFrameStep);
    }
}
BENCHMARK(LevelScreensBuild)->Iterations(20)->Unit(benchmark::kMillisecond);

// The battle display over a crowd in view, of whom one in four shows a health bar.
void UiDrawListBuild(benchmark::State& state) {
    Runtime runtime(WithoutLog());
    Content::RegisterAll();
    AddLevelScreens();
    // The screens get a frame to run before the level's start is announced to them.
    runtime.Frame(Runtime::kFrameStep);
    Events::LevelEvents::LevelStarted();
    // Lets the display get through its opening before the crowd arrives.
    for (int i = 0; i < 60; ++i) runtime.Frame(Runtime::kFrameStep);

    Object& eye = World::SpawnRoot().AddChild("Eye", {0, 50, -60});
    eye.LookAt(kZero);
    eye.Add<Camera>().fieldOfView = 50;
    std::vector<Object*> units;
    units.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) {
        units.push_back(&Instantiate(Templates::Get("RedRegular"),
                                     {Random().Range(-15.0f, 15.0f), 0, Random().Range(-15.0f, 40.0f)}));
    }
    runtime.Frame(Runtime::kFrameStep);
    // Hits units 0, 4, 8 and so on: 75 of 300, and none when the crowd is empty. The frame before
    // lets the units start first.
    for (std::size_t i = 0; i < units.size(); i += 4) units[i]->Get<Soldiers::SoldierEvents>()->Hit(1, "Player");

    BuildUiDrawList();  // makes the glyphs
    for (auto _ : state) benchmark::DoNotOptimize(BuildUiDrawList());
    state.counters["triangles"] = BuildUiDrawList().Triangles();
}
BENCHMARK(UiDrawListBuild)->Arg(0)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
