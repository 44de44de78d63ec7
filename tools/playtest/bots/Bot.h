#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace Playtest {

class Driver;

enum class BotKind {
    Good,    // locks the nearest threat, manages heat, spares allies, spends gold well, takes special missions
    Casual,  // aims late and roughly, declines every ad offer, buys the cheapest upgrade, retries when it loses
    Idle,    // starts the level and never fires
    Monkey,  // up to three fingers at random, half of them on controls, with double taps and cancels
};

std::optional<BotKind> FindBotKind(std::string_view name);

struct LevelResult {
    int level = 0;
    std::string scene;
    bool won = false;
    int seconds = 0;  // of real time, from the start of the battle
    int allies = 0;
    int gold = 0;  // the balance, before the level's reward

    std::string Json() const;
};

// How a bot plays. It may read the world, but acts only through touches.
class Tactics {
public:
    virtual ~Tactics() = default;

    // Does the next thing, in one frame or a few.
    virtual void Act() = 0;
    virtual void LiftFingers() = 0;
};

// Plays the game for as long as it is asked to, and notes how each level ends. It leaves no finger on the screen.
class Bot {
public:
    Bot(BotKind kind, Driver& driver);

    void PlayFor(float seconds);
    bool PlayUntil(const std::function<bool()>& done);  // fails after 20 minutes on one level
    bool PlayToLevel(int level);                        // until that is the saved level
    bool FinishLevel();                                 // until the next win or loss

    const std::vector<LevelResult>& Results() const { return _results; }
    std::function<void(const LevelResult&)> onResult;

private:
    void NoteResult(bool won);

    Driver& _driver;
    std::unique_ptr<Tactics> _tactics;
    std::vector<LevelResult> _results;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Playtest
