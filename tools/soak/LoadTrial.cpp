#include <malloc.h>

#include <map>

#include "core/events/DebugEvents.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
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

int CountWithin(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += CountWithin(*child);
    return count;
}

// A template's prototype is made on the first use that reads it, such as a unit's first shot, and kept for the run.
std::map<std::string, int> CountPrototypes() {
    std::map<std::string, int> byName;
    for (const Object* prototype : World::PrototypeRoot().Children()) ++byName[prototype->name];
    return byName;
}

struct Census {
    std::map<std::string, int> prototypes = CountPrototypes();
    std::map<std::string, int> counts{
        {"objects", Object::LiveCount() - CountWithin(World::PrototypeRoot())},
        {"handlers", Connection::LiveCount()},
        {"tweens", Tweens::LiveCount()},
        {"bodies", Physics::BodyCount()},
    };
    // The address sanitizer has a heap of its own, which reads as empty here, and looks for leaks itself.
    double megabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024);
};

int Total(const std::map<std::string, int>& byName) {
    int total = 0;
    for (const auto& [name, count] : byName) total += count;
    return total;
}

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

// A template, a mesh or a level's plan is built on first use and kept, so the counting begins after one lap. Yet a lap
// need not use every template: whether a rifleman gets an ally in range within the fighting, for one, depends on the
// play. So the prototypes are counted apart from the objects in the scenes, and a template registered by name may gain
// its first one after the lap, but never another: a second of one name is that of a template made anew, whose old
// prototype outlived it, and so is the first of a template that the game makes while it runs.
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
    report.figures +=
        Format("\nprototypes {0}, {1}, {2}", Total(cold.prototypes), Total(before.prototypes), Total(after.prototypes));
    std::string firstUsed;
    for (const auto& [name, count] : after.prototypes) {
        const auto earlier = before.prototypes.find(name);
        const bool firstUse = earlier == before.prototypes.end();
        if (firstUse) firstUsed += (firstUsed.empty() ? "" : ", ") + name;
        if (count > (firstUse ? 1 : earlier->second)) {
            report.faults.push_back(Format("the template {0} has {1} prototypes", name, count));
        } else if (firstUse && !Templates::Find(name)) {
            report.faults.push_back(Format("the template {0}, made while the game runs, gained a prototype", name));
        }
    }
    if (!firstUsed.empty()) report.figures += Format(", of which first used after the lap: {0}", firstUsed);
    report.figures += Format("\nheap {0:.2f}, {1:.2f}, {2:.2f} MB", cold.megabytes, before.megabytes, after.megabytes);
    if (after.megabytes > before.megabytes * kMostGrowth) report.faults.emplace_back("the heap has grown");
    return report;
}

}  // namespace Soak
