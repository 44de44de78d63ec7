/*
 * Feeds text commands to the script runner and checks their effect on the game, the lines they
 * print and the reasons they give for failing. Each test begins at level 2, before the battle
 * starts. Run executes lines and returns their output, Record turns a single printed line into
 * JSON, and State uses both to look at the game between commands. Failing commands are given to
 * the runner directly, since Run treats a failure as an error.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "playtest/Script.h"
#include "support/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

class Script : public LevelTest {
protected:
    Script() {
        // The only enemy waits 5 seconds, which leaves time to look at the level and try the
        // touches before it arrives.
        Arrive(2, R"("lanes": [{"path": [[0, 30], [0, 10]], "waves": ["wait 5, RedRegular"]}],
                     "groups": [{"unit": "BlueRegular", "count": 6, "at": [0, 6]}])");
    }

    // Runs the lines, which must succeed, and gives what they print.
    std::string Run(std::initializer_list<const char*> lines) {
        // Failures are gathered and reported after the capture ends, because a message printed
        // during it would be swallowed. The framework allows one capture at a time, so calls to
        // Run can't be nested.
        testing::internal::CaptureStdout();
        std::string failures;
        for (const char* line : lines) {
            if (!Playtest::RunCommand(game, line)) failures += Format("{0}: {1}\n", line, game.Failure());
        }
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(failures, "");
        return printed;
    }

    // The record of a command that prints one line, "<word> {...}".
    json Record(const std::string& word, const char* line) {
        const std::string printed = Run({line});
        EXPECT_THAT(printed, testing::StartsWith(word + " {"));
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
        // With exceptions turned off, bad JSON gives a discarded value instead of a throw. The
        // space after the word and the final line break are left in, as the parser skips both.
        return json::parse(printed.substr(word.size()), nullptr, false);
    }
    json State() { return Record("state", "state"); }
};

TEST_F(Script, StateFollowsWaitsAndTouches) {
    const json before = State();
    for (const char* key : {"time", "timeScale", "level", "scenes", "progress", "gold", "allies", "enemies", "objects",
                            "texts", "controls", "errors", "warnings", "hash"}) {
        EXPECT_TRUE(before.contains(key)) << key;
    }
    EXPECT_THAT(before["scenes"], Contains(kLevelScene));

    Run({"# a remark", "", "wait 1.5"});
    // The remark and the empty line must succeed without taking time, so all 1.5 seconds belong to
    // the wait. Asking for the state takes none either.
    EXPECT_NEAR(State()["time"].get<double>() - before["time"].get<double>(), 1.5, 0.001);
    EXPECT_EQ(State()["allies"], 6);
    EXPECT_THAT(State()["controls"], testing::IsSupersetOf({"Start", "Store"}));

    Run({"tap 540 1100", "await MachineGun", "wait 1"});
    EXPECT_THAT(State()["controls"], testing::IsSupersetOf({"MachineGun", "Missile", "Pause"}));

    Run({"down 3 MachineGun", "down 4 500 900", "move 4 520 910"});
    ASSERT_EQ(Input::Touches().size(), 2);
    // Fingers 3 and 4 are names, not positions: the second touch in the list is finger 4, at the
    // place it was moved to.
    EXPECT_EQ(Input::Touches()[1].position, Vec2(520, 910));
    Run({"up 3", "up 4", "tap Pause", "await Resume"});
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(State()["timeScale"], 0);
    // The text to wait for runs to the end of the line and needs no quotes.
    Run({"tap Resume", "until Find Nearest Soldier"});
    EXPECT_EQ(State()["enemies"], 0);
}

TEST_F(Script, ABotPlaysForATimeOrToALevelAndPrintsEachResult) {
    const double start = State()["time"];
    // An idle player finishes no level in 3 seconds, so no result is printed.
    EXPECT_EQ(Run({"bot idle 3"}), "");
    EXPECT_NEAR(State()["time"].get<double>() - start, 3, 0.2);

    // Record accepts just one line, so getting from level 2 to 3 must take one finished level,
    // without a lost try.
    const json result = Record("result", "bot good level 3");
    EXPECT_EQ(result["level"], 2);
    EXPECT_EQ(result["scene"], kLevelScene);
    EXPECT_EQ(result["won"], true);
    for (const char* key : {"seconds", "allies", "gold"}) EXPECT_GT(result[key], 0) << key;
    EXPECT_EQ(State()["level"], 3);
}

TEST_F(Script, OpensScenesAndScriptsServices) {
    World::RegisterScene("Bare", [](Object&) {});
    Run({"service offline on", "service remote.GameDifficultyVariant 1", "scene Bare"});
    // The scene is built empty and must be the sole one loaded: the level and its environment are
    // gone.
    EXPECT_EQ(State()["scenes"], json({"Bare"}));
}

TEST_F(Script, ACommandThatFailsSaysWhy) {
    const std::pair<const char*, const char*> kCases[]{
        {"dance", "no such command"},
        {"wait soon", "usage: wait SECONDS"},
        {"move 1 200", "usage: move"},
        {"bot clever 5", "usage: bot"},
        {"bot good level", "usage: bot"},
        {"tap Resume", "would not reach \"Resume\""},
        {"down 1 MachineGun", "would not reach \"MachineGun\""},
        {"scene Atlantis", "no scene \"Atlantis\""},
        {"service weather fine", "no service \"weather\""},
    };
    // The battle hasn't begun and nothing is paused, so the gun and Resume are out of reach. The
    // earlier cases fail on the wording alone.
    for (const auto& [line, reason] : kCases) {
        EXPECT_FALSE(Playtest::RunCommand(game, line)) << line;
        EXPECT_THAT(game.Failure(), HasSubstr(reason)) << line;
    }

    // Longer frames keep the wait for the limit short: 600 seconds at a quarter of a second each
    // are 2400 frames.
    game.SetFrameStep(0.25f);
    EXPECT_FALSE(Playtest::RunCommand(game, "until nothing that is ever logged"));
    EXPECT_THAT(game.Failure(), HasSubstr("within 600 s"));
}

}  // namespace
}  // namespace Testing
