#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "engine/base/TemporaryFolder.h"
#include "engine/save/SaveStore.h"

namespace {

using namespace Engine;

struct Progress {
    int levelCount = 6;
    int levelTheme = 0;
    int levelSceneIndex = 4;
    int winStreak = 5;

    void Describe(Fields& fields) {
        fields("_levelCount", levelCount);
        fields("_levelTheme", levelTheme);
        fields("_levelSceneIndex", levelSceneIndex);
        fields("_winStreak", winStreak);
    }
};

// One save that changes a value, with its file and backup on the disk of the temporary folder, synced: the cost of a
// coin landing. The store holds what a player of some weeks has saved, about 2 KB.
void Save(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveStore store(folder.Path());
    for (int index = 0; index < 20; ++index) {
        store.Save(fmt::format("StoreMGs_{}", index), Progress{.levelCount = index});
        store.Save(fmt::format("Crosshair{}", index), std::string("Locked"));
    }
    int gold = 0;
    for (auto _ : state) store.Save("Rewards", ++gold);
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

}  // namespace
