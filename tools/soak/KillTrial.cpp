/*
 * Kills a playing child process again and again, on one folder of saves, and checks that each
 * restart has at least what the run before it had reached. A child notes its standing after each
 * frame in memory shared with the parent, which outlives it and passes to the next child. There is
 * one run more than there are kills, as the last one only checks the restart.
 */
#include <sys/mman.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "core/events/CurrencyEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Time.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "soak/Child.h"
#include "soak/Progress.h"
#include "soak/Trials.h"

namespace Soak {

using namespace Engine;

namespace {

constexpr int kLongestFuse = 1'500'000;  // nanoseconds: a few saves

// The least that the next run must start with.
struct Standing {
    int level = 0;
    long long worth = 0;
    long long wealth = 0;  // the goods and the gold together, which a purchase does not change
};

Standing StandingNow() {
    const long long worth = SavedWorth();
    return {Playtest::SavedLevel(), worth, worth + Playtest::Gold()};
}

void LightFuse(int nanoseconds) {
    // The timer sends SIGKILL while the game plays on, so it can strike within a write; no handler
    // or destructor gets to tidy up.
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &kill, &timer);
    const itimerspec once{.it_value = {.tv_nsec = nanoseconds}};
    timer_settime(timer, 0, &once, nullptr);
}

std::string CheckRestart(Playtest::Driver& driver, const Standing& least) {
    if (!driver.WaitForLog("SceneLoaded")) return driver.Failure();
    if (Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error) > 0) return "the restart logged a problem";
    const Standing now = StandingNow();
    // Goods worth 500 with 300 in gold make a wealth of 800; a purchase for 200 turns that into
    // 700 and 100. More than the least is fine, as a save may have finished after the last note.
    if (now.level >= least.level && now.worth >= least.worth && now.wealth >= least.wealth) return {};
    return Format("level {0}, goods worth {1} and {2} in all had been saved, but it restarted with {3}, {4} and {5}",
                  least.level, least.worth, least.wealth, now.level, now.worth, now.wealth);
}

// Saving takes so little of the time that a kill by the clock alone would hardly ever interrupt it. So half of the
// fuses are lit just as something is about to be saved.
std::string PlayUntilKilled(Playtest::Driver& driver, RandomStream& random, Standing& standing) {
    // The 600 seconds leave the kill to the events below, and still end a run in which none of
    // them lights a fuse.
    const Deadline anyMoment{RealSeconds(random.Chance(0.5f) ? random.Range(0.0f, 30.0f) : 600)};
    // From 1, because a timer set to 0 is disarmed.
    const auto light = [&] { LightFuse(random.Range(1, kLongestFuse)); };
    const auto mayLight = [&](float chance) {
        if (random.Chance(chance)) light();
    };
    const Connection coins = Events::CurrencyEvents::onAddGold.Connect([&] { mayLight(0.03f); });
    const Connection levels = Events::UIEvents::onNextLevelLoad.Connect([&] { mayLight(0.4f); });
    const Connection purchases = Events::CurrencyEvents::onSpendGold.Connect([&] { mayLight(0.3f); });
    driver.afterFrame = [&] {
        // Noted once the frame is over; a kill in mid-frame leaves the standing of the frame
        // before.
        standing = StandingNow();
        if (anyMoment.HasPassed()) light();
    };
    Playtest::Bot(Playtest::BotKind::Good, driver).PlayUntil([] { return false; });
    return driver.Failure();
}

}  // namespace

Report KillAtRandom(std::uint64_t seed, int kills) {
    void* shared = mmap(nullptr, sizeof(Standing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return {.faults = {"no memory could be shared"}};
    Standing& standing = *new (shared) Standing;

    Report report;
    const TemporaryFolder folder;
    int inMidSave = 0;
    for (int run = 0; run <= kills; ++run) {
        const bool isLast = run == kills;
        const std::string end = RunInChild([&] {
            Playtest::Driver driver({.dataFolder = folder.Path(), .seed = seed + run});
            RandomStream random(~(seed + run));
            driver.Start();
            const std::string fault = CheckRestart(driver, standing);
            return isLast || !fault.empty() ? fault : PlayUntilKilled(driver, random, standing);
        });
        // A run that ends by itself is a fault too, unless it is the last.
        if (end != (isLast ? "" : DeathBy(SIGKILL))) report.faults.push_back(Format("run {0}: {1}", run, end));
        // The temporary file is taken as the sign that the kill came before a save was finished.
        if (!isLast && std::filesystem::exists(folder.Path() + "/progress.json.tmp")) ++inMidSave;
    }
    report.figures = Format("{0} kills, {1} of them with a save half written; the game got to level {2}", kills,
                            inMidSave, standing.level);
    munmap(shared, sizeof(Standing));
    return report;
}

}  // namespace Soak
