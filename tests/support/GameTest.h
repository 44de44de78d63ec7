#pragma once

#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/data/Records.h"
#include "engine/base/Log.h"
#include "engine/save/SaveStore.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "support/IsNear.h"
#include "support/Listener.h"

namespace Testing {

// The real game with all its content and local providers, behind the playtest driver. The world is empty until the
// test calls game.Start(), so it can also serve to try single templates and screens.
class GameTest : public testing::Test, public Listener {
protected:
    explicit GameTest(Playtest::Options options = {}) : game(std::move(options)) {}
    ~GameTest() override { StopListening(); }

    // Writes the save that the game will start from.
    static void SaveLevel(int level, int sceneIndex = 0, int theme = 0) {
        Engine::Saves().Save("Progress", Managers::Data::Types::ProgressionData(level, theme, sceneIndex, 0, 0, 0));
    }
    static void SaveGold(int gold) { Engine::Saves().Save("Rewards", Managers::Data::Types::RewardData(gold, 0)); }

    // Tells the managers which level it is, in a test that does not start the game.
    static void SetLevel(int level, int sceneIndex = 0, int theme = 0) {
        Data().SaveProgress({level, theme, sceneIndex, 0, 0, 0});
    }

    static Managers::Data::DataManager& Data() { return *Managers::Data::DataManager::Instance(); }
    static int Gold() { return Playtest::Gold(); }

    static void ExpectCleanLog() {
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Error), 0);
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Warning), 0);
    }

    Playtest::Driver game;
};

}  // namespace Testing

// Ends the test, with the driver's reason, when a step that it takes fails.
#define ASSERT_PLAYS(step) ASSERT_TRUE(step) << game.Failure()
