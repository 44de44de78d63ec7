#pragma once

#include <optional>

#include "playtest/bots/Bot.h"
#include "playtest/bots/Gunner.h"

namespace Soldiers::Spawner {
class RedTroopSpawnHandler;
}

namespace Playtest {

// Finds its way through every screen, from level to level, and hands the battles to its gunner.
class Campaigner : public Tactics {
public:
    Campaigner(BotKind kind, Driver& driver);

    void Act() override;
    void LiftFingers() override;

private:
    const char* ChooseControl();
    void Shop();

    BotKind _kind;
    Driver& _driver;
    std::optional<Gunner> _gunner;
    Engine::Deadline _nextGlance;
    bool _inBattle = false;
    bool _watchingVideo = false;
    Engine::Ref<Soldiers::Spawner::RedTroopSpawnHandler> _shoppedBefore;
};

}  // namespace Playtest
