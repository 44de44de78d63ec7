/*
 * Has the good bot play the same seed at four frame rates, each with a new driver and watchdog,
 * while the picture changes size and touches are cut off at random moments. Its failures and the
 * watchdog's findings become faults, and the totals of each run a line of figures.
 */
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "soak/Trials.h"
#include "soak/Watchdog.h"

namespace Soak {

using namespace Engine;

Report VaryFrameRate(std::uint64_t seed, int levels) {
    constexpr float kSecondsBetweenUpsets = 20;
    Report report;
    for (const int rate : {15, 30, 60, 120}) {
        Playtest::Driver driver({.seed = seed, .frameStep = 1 / static_cast<float>(rate)});
        Watchdog watchdog(driver);
        RandomStream random(~seed);
        driver.Start();

        Playtest::Bot good(Playtest::BotKind::Good, driver);
        const bool arrived = good.PlayUntil([&] {
            // The chance grows with the length of the frame: 1 in 300 at 15 frames a second and 1
            // in 1200 at 60, which both come to one upset in about 20 seconds.
            if (random.Chance(Time::RealDelta() / kSecondsBetweenUpsets)) {
                driver.Resize({random.Range(200.0f, 2000.0f), random.Range(200.0f, 2000.0f)});
                Input::CancelAllFingers();
            }
            return Playtest::SavedLevel() > levels;
        });
        if (!arrived) watchdog.Note(driver.Failure());
        for (const std::string& fault : watchdog.Faults()) report.faults.push_back(Format("at {0}, {1}", rate, fault));

        int losses = 0;
        int seconds = 0;
        int allies = 0;
        for (const Playtest::LevelResult& result : good.Results()) {
            losses += result.won ? 0 : 1;
            // Time counts for won levels alone, while allies count for lost ones too.
            seconds += result.won ? result.seconds : 0;
            allies += result.allies;
        }
        report.figures += Format(
            "{0}{1} frames a second: {2} levels won in {3} s of battle, {4} allies saved, {5} losses",
            report.figures.empty() ? "" : "\n", rate, std::ssize(good.Results()) - losses, seconds, allies, losses);
    }
    return report;
}

}  // namespace Soak
