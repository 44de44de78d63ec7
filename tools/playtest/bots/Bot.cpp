/*
 * Runs a set of tactics step by step until a time, a saved level or a result is reached. Results
 * come from the game's own win and loss events, which fire while the tactics run frames, and are
 * stored before onResult hears of them. Both ways of playing end by lifting the fingers.
 */
#include "playtest/bots/Bot.h"

#include "core/events/LevelEvents.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Campaigner.h"
#include "playtest/bots/Monkey.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr Duration kPatiencePerLevel = RealSeconds(20 * 60);

std::unique_ptr<Tactics> MakeTactics(BotKind kind, Driver& driver) {
    if (kind == BotKind::Monkey) return std::make_unique<Monkey>(driver);
    return std::make_unique<Campaigner>(kind, driver);
}

}  // namespace

std::optional<BotKind> FindBotKind(std::string_view name) {
    if (name == "good") return BotKind::Good;
    if (name == "casual") return BotKind::Casual;
    if (name == "idle") return BotKind::Idle;
    if (name == "monkey") return BotKind::Monkey;
    return {};
}

std::string LevelResult::Json() const {
    return Format(R"({{"level":{0},"scene":"{1}","won":{2},"seconds":{3},"allies":{4},"gold":{5}}})", level, scene,
                  won ? "true" : "false", seconds, allies, gold);
}

// The handlers keep this bot's address, so it must stay where it was made.
Bot::Bot(BotKind kind, Driver& driver) : _driver(driver), _tactics(MakeTactics(kind, driver)) {
    _connections.push_back(Events::LevelEvents::onLevelCompleted.Connect([this] { NoteResult(true); }));
    _connections.push_back(Events::LevelEvents::onLevelFailed.Connect([this] { NoteResult(false); }));
}

void Bot::NoteResult(bool won) {
    _results.push_back({.level = SavedLevel(),
                        .scene = LevelScene(),
                        .won = won,
                        .seconds = RoundToInt(_driver.BattleSeconds()),
                        .allies = static_cast<int>(Allies().size()),
                        .gold = Gold()});
    if (onResult) onResult(_results.back());
}

// The clock is virtual and moves only as Act runs frames. The last Act may run a little past the
// end.
void Bot::PlayFor(float seconds) {
    const Deadline end(RealSeconds(seconds));
    while (!end.HasPassed()) _tactics->Act();
    _tactics->LiftFingers();
}

bool Bot::PlayUntil(const std::function<bool()>& done) {
    int level = SavedLevel();
    Deadline giveUp(kPatiencePerLevel);
    while (!done() && !giveUp.HasPassed()) {
        _tactics->Act();
        // A new saved level starts a fresh 20 minutes. Lost attempts leave the level as it is and
        // use up the same allowance.
        if (std::exchange(level, SavedLevel()) != SavedLevel()) giveUp = Deadline(kPatiencePerLevel);
    }
    // Asked before the fingers are lifted, because lifting runs frames that could change the
    // answer.
    const bool reached = done();
    _tactics->LiftFingers();
    return reached || _driver.Fail(Format("stuck on level {0} for 20 minutes: {1}", level, StateJson()));
}

bool Bot::PlayToLevel(int level) {
    return PlayUntil([level] { return SavedLevel() >= level; });
}

bool Bot::FinishLevel() {
    // Counts from the results there are now, so earlier levels do not end it at once.
    return PlayUntil([this, before = _results.size()] { return _results.size() > before; });
}

}  // namespace Playtest
