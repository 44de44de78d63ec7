#include <malloc.h>

#include <map>

#include "core/events/DebugEvents.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "playtest/bots/Bot.h"
#include "soak/Progress.h"
#include "soak/Trials.h"
#include "soak/Watchdog.h"

namespace Soak {

using namespace Engine;

namespace {

constexpr int kFirstLevel = 2;
constexpr int kLevelsInALap = 21;
constexpr float kSecondsOfFighting = 12;
constexpr float kSecondsToSettle = 5;
constexpr double kMostGrowth = 1.05;

struct Census {
    std::map<std::string, int> counts{
        {"objects", Object::LiveCount()},
        {"handlers", Connection::LiveCount()},
        {"tweens", Tweens::LiveCount()},
        {"bodies", Physics::BodyCount()},
    };
    // The address sanitizer has a heap of its own, which reads as empty here, and looks for leaks itself.
    double megabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024);
};

class Tour {
public:
    explicit Tour(std::uint64_t seed) : _driver({.seed = seed}), _watchdog(_driver) {
        RandomStream random(seed);
        SaveEverythingOwned(random);  // so that the bot gains nothing that would add to a level
        _driver.Service("noFill", "on");
        _driver.Start();
        _driver.WaitForControl("Start");
    }

    // Each level is left in mid-fight.
    void Visit(int levels) {
        for (int i = 0; i < levels; ++i) {
            Load(kFirstLevel + i % kLevelsInALap);
            Playtest::Bot(Playtest::BotKind::Good, _driver).PlayFor(kSecondsOfFighting);
        }
    }

    Census CountAtFirstLevel() {
        Load(kFirstLevel);
        _driver.Wait(kSecondsToSettle);
        _driver.ForgetLog();
        return {};
    }

    const std::vector<std::string>& Faults() const { return _watchdog.Faults(); }

private:
    void Load(int level) {
        _driver.ForgetLog();
        Events::DebugEvents::OnDebugSkiplevel(level);
        if (!_driver.WaitForLog("SceneLoaded")) _watchdog.Note(_driver.Failure());
    }

    Playtest::Driver _driver;
    Watchdog _watchdog;
};

}  // namespace

// A template, a mesh or a level's plan is built on first use and kept, so the counting begins after one lap.
Report LoadLevels(std::uint64_t seed, int loads) {
    Tour tour(seed);
    const Census cold = tour.CountAtFirstLevel();
    tour.Visit(std::min(loads, kLevelsInALap));
    const Census before = tour.CountAtFirstLevel();
    tour.Visit(loads);
    const Census after = tour.CountAtFirstLevel();

    Report report{Format("at the start, after one lap, and after {0} more loads:", loads), tour.Faults()};
    for (const auto& [what, count] : after.counts) {
        report.figures += Format("\n{0} {1}, {2}, {3}", what, cold.counts.at(what), before.counts.at(what), count);
        if (count != before.counts.at(what)) report.faults.push_back(Format("the count of {0} has changed", what));
    }
    report.figures += Format("\nheap {0:.2f}, {1:.2f}, {2:.2f} MB", cold.megabytes, before.megabytes, after.megabytes);
    if (after.megabytes > before.megabytes * kMostGrowth) report.faults.emplace_back("the heap has grown");
    return report;
}

}  // namespace Soak
