/*
 * Plays the game with a random bot in a series of seeded runs and gathers the faults and figures
 * of them all. PlayMonkey makes one MonkeyRun at a time and lends each the same Tally, which also
 * decides when enough has been played. Within a run, Play alternates random turns with trips by
 * other bots to a chosen moment, until the time is used up or the watchdog holds a fault. The save
 * has to be there before the driver starts, so the constructor writes it and Play does the
 * starting.
 */
#include <array>
#include <map>

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "soak/Progress.h"
#include "soak/Trials.h"
#include "soak/Watchdog.h"

namespace Soak {

using namespace Engine;
using Playtest::Bot;
using Playtest::BotKind;

namespace {

constexpr double kLongestRun = 15 * 60;  // seconds
// Picked by seed % 7, while the save goes by seed % 3 and the debug build by seed % 4. These share
// no factor, so 84 seeds in a row meet every combination. Seed 10 gets 15 frames a second, a
// mid-game save and no debug build.
constexpr std::array kRatesOfRuns{60.0f, 30.0f, 60.0f, 15.0f, 60.0f, 30.0f, 120.0f};
constexpr std::array kServiceFaults{"noFill",  "loadFails",          "showFails",         "closedEarly",
                                    "offline", "reviewRequestFails", "reviewLaunchFails", "analyticsFails"};

struct Tally {
    double gameSeconds = 0;  // these two are the monkey's alone
    double realSeconds = 0;
    int restarts = 0;
    int rewards = 0;
    int purchases = 0;
    std::map<std::string, int> touches;  // by the monkey, for each control that there was
};

// What the monkey is brought to. It takes over in the very next frame.
class Moments {
public:
    Moments() {
        using namespace Events;
        Hear(UIEvents::onSetReward);  // the last enemy has fallen, and the win is a second away
        Hear(BattleEvents::onEnemyGroupEliminated);
        Hear(BattleEvents::onEndWave);
        Hear(BattleEvents::onSlowTimeScaleVehicle);
        Hear(LevelEvents::onLevelCompleted);
        Hear(UIEvents::onTroopUnlockShow);
        Hear(UIEvents::onTroopUnlockHide);  // a special mission is on offer
        Hear(UIEvents::onShowCurtain);
        Hear(ProgressionEvents::onSceneLoaded);
    }

    // Number 0 is the first event that the constructor hears, so the order there counts. It gets
    // 0.3 + 0.7 / 9, about 38 draws in 100, and the other eight get about 8 each.
    void AwaitAny(RandomStream& random) {
        _awaited = random.Chance(0.3f) ? 0 : random.Range(0, static_cast<int>(_connections.size()));
        _hasCome = false;
    }
    bool HasCome() const { return _hasCome; }

private:
    template <class Event>
    void Hear(Event& event) {
        // The size before the push is the event's own number. The flag stays up until the next
        // AwaitAny, so an event between two looks is not lost.
        const int index = static_cast<int>(_connections.size());
        _connections.push_back(event.Connect([this, index] { _hasCome = _hasCome || index == _awaited; }));
    }

    std::vector<Connection> _connections;
    int _awaited = 0;
    bool _hasCome = false;
};

class MonkeyRun {
public:
    MonkeyRun(std::uint64_t seed, Tally& tally)
        : _driver(
              {.seed = seed, .debugBuild = seed % 4 == 0, .frameStep = 1 / kRatesOfRuns[seed % kRatesOfRuns.size()]}),
          _watchdog(_driver),
          _random(~seed),
          _tally(tally) {
        if (seed % 3 == 1) SaveMidGame(_random);
        if (seed % 3 == 2) SaveEverythingOwned(_random);
    }

    std::vector<std::string> Play(double gameSeconds) {
        _driver.Start();
        const double end = _tally.gameSeconds + gameSeconds;
        while (_tally.gameSeconds < end && _watchdog.Faults().empty()) {
            TakeTurn(_random.Range(10.0f, 180.0f));
            BringToAMoment();
            if (_random.Chance(0.2f)) {
                TakeTurn(_random.Range(0.0f, 12.0f));
                _driver.Restart();
                ++_tally.restarts;
                if (_random.Chance(0.5f)) _driver.TapWhenReachable("Store", 5);
            }
        }
        TakeTurn(_random.Range(2.0f, 20.0f));
        // This is tried even when a fault has ended the loop. The audit is read afterwards, so
        // that what this level earns is counted too.
        FinishALevel();
        _tally.rewards += _watchdog.Audit().Rewards();
        _tally.purchases += _watchdog.Audit().Purchases();
        return _watchdog.Faults();
    }

private:
    void TakeTurn(float realSeconds) {
        const Deadline end{RealSeconds(realSeconds)};
        Bot(BotKind::Monkey, _driver).PlayUntil([&] {
            _tally.gameSeconds += Time::Delta();
            _tally.realSeconds += Time::RealDelta();
            CountTouches();
            Disturb();
            return end.HasPassed();
        });
        // try_emplace adds a missing control with a count of 0 and leaves an existing count alone.
        // Without it the report could not name what was never touched.
        for (const Control* control : World::FindAll<Control>(true)) _tally.touches.try_emplace(control->Owner().name);
        _driver.ForgetLog();
    }

    void CountTouches() {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began || !touch.overUi) continue;
            if (const Control* control = EventSystem::ControlAt(touch.position))
                ++_tally.touches[control->Owner().name];
        }
    }

    void Disturb() {
        // The chance grows with the length of the frame, so the rate does not hang on the frame
        // rate. For onceIn(3) it is 1 in 180 at 60 frames a second and 1 in 45 at 15, and both
        // come to once in three seconds on average.
        const auto onceIn = [this](float seconds) { return _random.Chance(Time::RealDelta() / seconds); };
        if (onceIn(3)) _driver.Service(_random.Pick(kServiceFaults), _random.Chance(0.15f) ? "on" : "off");
        if (onceIn(60)) _driver.Resize({_random.Range(200.0f, 2000.0f), _random.Range(200.0f, 2000.0f)});
    }

    void BringToAMoment() {
        const Deadline end{RealSeconds(90)};
        if (_random.Chance(0.2f)) {
            Bot(BotKind::Idle, _driver).PlayUntil([&] { return Playtest::Allies().size() == 1 || end.HasPassed(); });
            return;
        }
        bool anyFell = false;
        const Connection deaths = Events::BattleEvents::onSoldierDieEvent.Connect([&] { anyFell = true; });
        _moments.AwaitAny(_random);
        Bot(BotKind::Good, _driver).PlayUntil([&] { return _moments.HasCome() || end.HasPassed(); });
        // Running out of time is no fault by itself: if any soldier died meanwhile, the fight was
        // moving.
        if (!_moments.HasCome() && !anyFell) _watchdog.Note("the good bot makes no headway");

        // Left to itself, the monkey starts a level long before it finds the store.
        const bool atStart = Events::ProgressionEvents::GetProgress() == Enums::Progress::SceneLoaded;
        if (atStart && _random.Chance(0.7f)) _driver.TapWhenReachable("Store", 2);
    }

    // The monkey may have skipped to a level that is beyond its guns, so a loss will also do.
    void FinishALevel() {
        for (const char* fault : kServiceFaults) _driver.Service(fault, "off");
        Bot good(BotKind::Good, _driver);
        const auto backAtStart = [] { return Playtest::Driver::CanReach("Start"); };
        if (!good.FinishLevel() || !good.PlayUntil(backAtStart)) _watchdog.Note(_driver.Failure());
    }

    // The order matters: the watchdog hooks into the driver, so it must be built after it and
    // destroyed before it.
    Playtest::Driver _driver;
    Watchdog _watchdog;
    Moments _moments;
    RandomStream _random;
    Tally& _tally;
};

}  // namespace

Report PlayMonkey(std::uint64_t seed, int minutes) {
    Report report;
    Tally tally;
    int runs = 0;
    for (const double end = minutes * 60.0; tally.gameSeconds < end; ++runs) {
        // The run is a temporary that is gone before the next one starts, and Play returns the
        // faults by value so that they outlive it. A run cut short by a fault leaves its time to
        // further seeds.
        const auto faults = MonkeyRun(seed + runs, tally).Play(std::min(end - tally.gameSeconds, kLongestRun));
        report.faults.insert(report.faults.end(), faults.begin(), faults.end());
    }

    std::string touched;
    std::string untouched;
    for (const auto& [control, count] : tally.touches) {
        (count > 0 ? touched : untouched) +=
            count > 0 ? Format(" {0} ({1})", control, count) : Format(" {0};", control);
    }
    report.figures = Format(
        "{0} runs; the monkey played {1:.0f} min of game time in {2:.0f} min; {3} restarts, {4} rewards, {5} "
        "purchases\n"
        "touched:{6}\nnever touched:{7}",
        runs, tally.gameSeconds / 60, tally.realSeconds / 60, tally.restarts, tally.rewards, tally.purchases, touched,
        untouched);
    return report;
}

}  // namespace Soak
