// The whole game, as it ships. docs/performance.md gives the budget for each figure.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "benchmarks/FrameMeter.h"
#include "benchmarks/PitchedBattle.h"
#include "check-content/WorstAccepted.h"
#include "core/data/DataKey.h"
#include "core/data/Records.h"
#include "core/events/BattleEvents.h"
#include "core/events/DebugEvents.h"
#include "core/events/InputEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "engine/assets/Assets.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "platform/window/Window.h"
#include "player/weapons/Weapon.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"

namespace Benchmarks {
namespace {

using namespace Engine;
using namespace Playtest;
using Events::ProgressionEvents;
using Soldiers::Spawner::RedTroopSpawnHandler;

constexpr int kLastLevel = 25;
constexpr int kFramesPerSecond = 60;

// Leaves the game on the level's start screen.
bool SwapToLevel(Driver& game, int level) {
    const Ref<RedTroopSpawnHandler> old = RedTroopSpawnHandler::Instance();
    bool loaded = false;
    const Connection connection = ProgressionEvents::onSceneLoaded.Connect([&] { loaded = true; });
    Events::DebugEvents::onDebugSkipLevel.Raise(level);
    return game.WaitUntil([&] { return loaded && !old; });
}

bool StartAtLevel(Driver& game, int level) {
    game.Start();
    return game.WaitForLog("SceneLoaded") && SwapToLevel(game, level);
}

double Sum(const FrameCosts& frames, double FrameCost::*measure) {
    double sum = 0;
    for (const FrameCost& frame : frames) sum += frame.*measure;
    return sum;
}

void ReportDrawing(benchmark::State& state, const FrameCosts& frames) {
    DrawStats most;
    for (const FrameCost& frame : frames) {
        most.drawCalls = std::max(most.drawCalls, frame.drawing.drawCalls);
        most.triangles = std::max(most.triangles, frame.drawing.triangles);
    }
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

// --- A battle far larger than any level's

// Locks the foremost enemy, holds the machine gun and taps the launcher: both fire as fast as the game lets them.
void FireAtWill(Driver& game, const PitchedBattle& battle) {
    constexpr int kGunFinger = 1;
    game.Up(kGunFinger);
    if (auto* enemy = battle.ForemostEnemy()) Events::UIEvents::TapEnemy(enemy);
    game.Down(kGunFinger, "MachineGun");
    game.Tap("Missile");
    game.Wait(0.5f);
}

// The mean frame, in processor time, once the dead lie about in their usual numbers.
void BattleFrame(benchmark::State& state) {
    constexpr int kLevel = 3;
    constexpr Duration kWarmUp = RealSeconds(10);

    Driver game;
    if (!StartAtLevel(game, kLevel) || !game.TapWhenReachable("Start") || !game.WaitForControl("MachineGun")) {
        return state.SkipWithError(game.Failure().c_str());
    }
    const auto& battle = RedTroopSpawnHandler::Instance()->Owner().AddChild("Armies").Add<PitchedBattle>(state.range());

    FrameCosts frames;
    FrameMeter meter(game);
    for (const Deadline warm(kWarmUp); !warm.HasPassed();) FireAtWill(game, battle);

    int shooting = 0;
    int bullets = 0;
    int missiles = 0;
    const int earlierDeaths = battle.Deaths();
    const Connection shots = Events::InputEvents::onStartShoot.Connect(
        [&](const Player::Weapons::Weapon& weapon) { ++(weapon.IsMachineGun() ? bullets : missiles); });
    meter.onFrame = [&](const FrameCost& frame) {
        frames.push_back(frame);
        shooting += battle.Shooting();
    };
    while (std::ssize(frames) < state.max_iterations) FireAtWill(game, battle);

    auto frame = frames.begin();
    for (auto _ : state) state.SetIterationTime(frame++->processor / 1000);
    const auto count = static_cast<double>(frames.size());
    state.counters["p99_ms"] = Percentile(frames, &FrameCost::processor, 0.99);
    state.counters["shooting"] = shooting / count;
    state.counters["deaths"] = battle.Deaths() - earlierDeaths;
    state.counters["bullets"] = bullets;
    state.counters["missiles"] = missiles;
    ReportDrawing(state, frames);
    if (ProgressionEvents::GetProgress() != Enums::Progress::Started) state.SkipWithError("the battle ended");
}
BENCHMARK(BattleFrame)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(20 * kFramesPerSecond)
    ->UseManualTime()
    // With repetitions: the best run is the one that the rest of the machine disturbed least.
    ->ComputeStatistics("best", [](const std::vector<double>& runs) { return std::ranges::min(runs); })
    ->Unit(benchmark::kMillisecond);

// --- The levels as they are

// All frames from the order to leave one level until the next has settled, by the wall: saves count.
void LevelSwap(benchmark::State& state) {
    constexpr int kSettlingFrames = 5;

    Driver game;
    if (!StartAtLevel(game, 2)) return state.SkipWithError(game.Failure().c_str());
    FrameMeter meter(game);
    double slowest = 0;
    int level = 2;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!SwapToLevel(game, ++level)) return state.SkipWithError(game.Failure().c_str());
        for (int i = 0; i < kSettlingFrames; ++i) game.Frame();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, taken.count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(LevelSwap)->Iterations(kLastLevel)->Unit(benchmark::kMillisecond);

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The good bot plays a new game through every level. The peak of memory is the process's, so run this one alone.
void Campaign(benchmark::State& state) {
    Driver game;
    bool waveRuns = false;
    const Connection waves[]{
        Events::BattleEvents::onStartWave.Connect([&] { waveRuns = true; }),
        Events::BattleEvents::onEndWave.Connect([&] { waveRuns = false; }),
        ProgressionEvents::onEnded.Connect([&] { waveRuns = false; }),
    };

    FrameCosts frames;
    FrameCost worst;
    std::string worstPlace;
    FrameMeter meter(game);
    meter.onFrame = [&](const FrameCost& frame) {
        frames.push_back(frame);
        if (!waveRuns) return;
        if (frame.processor > worst.processor) worstPlace = Format("{0}, frame {1}", LevelScene(), Time::Frame());
        worst.processor = std::max(worst.processor, frame.processor);
        worst.elapsed = std::max(worst.elapsed, frame.elapsed);
    };

    game.Start();
    Bot bot(BotKind::Good, game);
    for (auto _ : state) {
        if (!bot.PlayToLevel(kLastLevel + 1)) return state.SkipWithError(game.Failure().c_str());
        state.SetIterationTime(Sum(frames, &FrameCost::processor) / 1000);
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = Percentile(frames, &FrameCost::processor, 0.5);
    state.counters["p99_ms"] = Percentile(frames, &FrameCost::processor, 0.99);
    state.counters["worstInWave_ms"] = worst.processor;
    state.counters["worstInWaveByWall_ms"] = worst.elapsed;
    ReportDrawing(state, frames);
    state.SetLabel("worst: " + worstPlace);
}
BENCHMARK(Campaign)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// --- The worst that check-content accepts

// The good bot plays the level of Tools::WorstAccepted, with its tuning files, to its end. Its first waves are slow and
// send one unit each while the boxes fall; the last brings almost all of its units at once. Run it alone, for the peak
// of memory.
void WorstAccepted(benchmark::State& state) {
    constexpr float kStretch = 10;  // seconds of play between two looks for the level's end

    Driver game;
    for (const auto& [path, json] : Tools::WorstAccepted::Files()) Assets().Provide(path, json);
    Saves().Save(Managers::Data::DataKey::Progress,
                 Managers::Data::Types::ProgressionData(Tools::WorstAccepted::kLevel, 0, 0, 0, 0, 0));
    int wave = 0;
    int lastWave = 0;
    bool waveRuns = false;
    const Connection waves[]{
        Events::BattleEvents::onInitWaves.Connect([&](int count) { lastWave = count; }),
        Events::BattleEvents::onStartWave.Connect([&] {
            waveRuns = true;
            ++wave;
        }),
        Events::BattleEvents::onEndWave.Connect([&] { waveRuns = false; }),
        ProgressionEvents::onEnded.Connect([&] { waveRuns = false; }),
    };

    FrameCosts frames;
    FrameCosts lastFrames;
    FrameCost worst;
    std::string worstPlace;
    int mostObjects = 0;
    std::size_t mostEnemies = 0;
    Bot bot(BotKind::Good, game);
    FrameMeter meter(game);
    meter.onFrame = [&](const FrameCost& frame) {
        if (!waveRuns || !bot.Results().empty()) return;
        frames.push_back(frame);
        if (wave == lastWave) lastFrames.push_back(frame);
        if (frame.processor > worst.processor) {
            worst = frame;
            worstPlace = Format("wave {0}, {1} s in", wave, RoundToInt(game.BattleSeconds()));
        }
        mostObjects = std::max(mostObjects, Object::LiveCount());
        mostEnemies = std::max(mostEnemies, Enemies().size());
    };

    game.Start();
    for (auto _ : state) {
        while (bot.Results().empty()) bot.PlayFor(kStretch);
        state.SetIterationTime(Sum(frames, &FrameCost::processor) / 1000);
    }
    const LevelResult& result = bot.Results().front();
    if (result.scene != Tools::WorstAccepted::kScene) return state.SkipWithError("the level was refused");
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["mean_ms"] = Sum(frames, &FrameCost::processor) / static_cast<double>(frames.size());
    state.counters["lastWave_ms"] = Sum(lastFrames, &FrameCost::processor) / static_cast<double>(lastFrames.size());
    state.counters["slowest_ms"] = worst.processor;
    state.counters["objects"] = mostObjects;
    state.counters["enemies"] = static_cast<double>(mostEnemies);
    state.SetLabel(Format("{0} after {1} s; slowest: {2}", result.won ? "won" : "lost", result.seconds, worstPlace));
}
BENCHMARK(WorstAccepted)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The real window, drawn as fast as it will go while the good bot fights. It needs a display. The processor time
// is that of all threads, so under software GL it holds the drawing too.
void WindowFrame(benchmark::State& state) {
    constexpr int kLevel = 8;
    constexpr float kSecondsToContact = 8;

    Platform::Window window("Benchmark", {});
    if (!window.Error().empty()) return state.SkipWithError(window.Error().c_str());
    Driver game;
    if (!StartAtLevel(game, kLevel)) return state.SkipWithError(game.Failure().c_str());
    Bot bot(BotKind::Good, game);
    bot.PlayUntil([] { return !Enemies().empty(); });
    bot.PlayFor(kSecondsToContact);

    const auto show = [&] {
        window.HandleEvents();
        window.Draw();
    };
    show();  // compiles the shaders and uploads the meshes
    bool measuring = state.KeepRunning();
    game.afterFrame = [&] {
        show();
        measuring = measuring && state.KeepRunning();
    };
    bot.PlayUntil([&] { return !measuring; });
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(WindowFrame)
    ->Iterations(10 * kFramesPerSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
