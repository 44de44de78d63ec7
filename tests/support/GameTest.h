#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "playtest/Driver.h"

namespace Testing {

// The real game with all its content and local providers, behind the playtest driver. The world is empty until the
// test calls game.Start(), so it can also serve to try single templates and screens.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Playtest::Options options = {}) : game(std::move(options)) {}

    static void ExpectCleanLog() {
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Error), 0);
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Warning), 0);
    }

    Playtest::Driver game;
};

}  // namespace Testing

// Ends the test, with the driver's reason, when a step that it takes fails.
#define ASSERT_PLAYS(step) ASSERT_TRUE(step) << game.Failure()
