/*
 * Drives start-up and level loading through events and compares what is loaded with short strings
 * such as "2 A0 X". The tests mostly go through After, which connects to the loaded event, makes a
 * request, waits and then describes the loaded scenes; Launch, Relaunch and Play are built on it.
 * The campaign is put together from two text members, so a test changes these and relaunches to
 * play a different one. Progress lives in the save store, where tests also plant records of their
 * own.
 */
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/data/DataManager.h"
#include "core/events/DebugEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/level/LevelManager.h"
#include "core/level/Scenes.h"
#include "core/managers/CurrencyManager.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Destruction.h"
#include "engine/save/SaveStore.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using Enums::MissionType;
using Events::LevelEvents;
using Events::UIEvents;
using Managers::Data::DataManager;
using Managers::Data::Types::ProgressionData;
using Managers::Data::Types::SpecialMissionData;
using testing::ElementsAre;

constexpr std::string_view kMissions = R"([{"mission": "Raid", "missionType": "Attack"},
    {"mission": "Flight", "missionType": "Escape"}, {"mission": "Dark", "missionType": "Night"}])";

// The real start-up and "Core" scenes, running a campaign of empty levels: themes A and B, environments X, Y and Z.
class LevelFlowTest : public Testing::GameTest {
protected:
    // Member initialisers run before this body, so both lists at the end of the class hold their
    // default text when the campaign is built.
    LevelFlowTest() { ProvideCampaign(); }

    // Can be called again: it builds the settings from the present text of both lists, which is
    // how a changed list reaches the game.
    void ProvideCampaign() {
        using Utilities::Scenes;
        // Gives each of these scenes a component with a fragment limit, where the start-up test
        // can see the 77 from the settings arrive.
        const auto rubble = [](Object& root) { root.AddChild("Rubble").Add<DestructionManager>(); };
        for (const char* name : {"Intro", "A0", "A1", "A2", "A3", "A4", "A5", "B0", "B1", "B2", "B3", "B4", "B5"}) {
            World::RegisterScene(name, Scenes::kLevel, rubble);
        }
        for (const char* name : {"X", "Y", "Z"}) World::RegisterScene(name, Scenes::kEnvironment, rubble);
        for (const auto& [name, type] :
             {std::pair("Raid", MissionType::Attack), std::pair("Flight", MissionType::Escape),
              std::pair("Dark", MissionType::Night)}) {
            // The type is copied into the lambda, since the scene is built after the loop variable
            // is gone.
            World::RegisterScene(name, Scenes::kLevel, [type = type](Object& root) {
                root.AddChild("Battle").Add<Soldiers::Spawner::RedTroopSpawnHandler>().missionType = type;
            });
        }
        // Doubled braces come out as single ones, while {0} and {1} take the missions and the
        // environments.
        Assets().Provide(Settings::LevelSettings::kPath,
                         Format(R"({{"tutorial": "Intro", "environments": {1}, "maxFragmentAmount": 77,
            "levelThemes": [{{"levels": ["A0", "A1", "A2", "A3", "A4", "A5"]}},
                            {{"levels": ["B0", "B1", "B2", "B3", "B4", "B5"]}}],
            "specialMissions7": {0}}})",
                                missions, environments));
    }

    // Waits for the level that `request` brings, and gives "<level number> <level scene> <environment>".
    template <class Request>
    std::string After(Request request) {
        // The watch is connected before the request, so that a load which ends within the request
        // is noticed too. The short wait after the event lets a swap that is still under way
        // settle before the list is read.
        bool loaded = false;
        const Connection watch = Events::ProgressionEvents::onSceneLoaded.Connect([&] { loaded = true; });
        request();
        if (!game.WaitUntil([&] { return loaded; }, 5)) return "nothing";
        game.Wait(0.2f);
        std::string playing = std::to_string(Managers::Level::LevelManager::Instance()->LevelCount());
        // "Core" is left out, so the string names just the level and its environment; a second
        // level left behind would show up as an extra name.
        for (const std::string& scene : World::LoadedScenes()) playing += scene == "Core" ? "" : " " + scene;
        return playing;
    }

    std::string Launch() {
        return After([this] { game.Start(); });
    }

    // The campaign is provided anew after the restart, thus with whatever the test has changed in
    // the lists.
    std::string Relaunch() {
        return After([this] {
            game.Restart();
            ProvideCampaign();
        });
    }

    // Plays the level to that end, and leaves it by `leave`.
    std::string Play(void (*end)(), void (*leave)()) {
        // All three steps run inside the request, one straight after the other, with no frame
        // between the end and the leaving.
        return After([&] {
            LevelEvents::LevelStarted();
            end();
            leave();
        });
    }

    std::string Win() { return Play(LevelEvents::LevelCompleted, UIEvents::NextLevelLoad); }
    std::string Lose() { return Play(LevelEvents::LevelFailed, UIEvents::RetryLevelClicked); }
    std::string WinAndTakeMission() { return Play(LevelEvents::LevelCompleted, UIEvents::NextSpecialMission); }

    // Both are views and own nothing: text assigned to them has to stay alive for as long as it
    // may be read, as a string literal does.
    std::string_view missions = kMissions;
    std::string_view environments = R"(["X", "Y", "Z"])";
    // Answers a curtain request by reporting at once that the screen is covered, so a swap that
    // waits for this callback can go on.
    Connection curtain = UIEvents::onShowCurtain.Connect([](bool, const Callback& covered) { covered(); });
};

TEST_F(LevelFlowTest, StartsUpThroughCoreToTheTutorial) {
    game.Start();
    // The progress record points at A0 from the first, though the tutorial Intro is what gets
    // loaded for level 1.
    for (const char* line :
         {"Initialized", "is ready", "Progression Data: Level 1, Theme 0, SceneInd 0, EnvInd 0, Win 0, Fail 0",
          "Level Info: Name Level 1, Number 1, Scene Scene A0", "[SceneController] Loaded Intro",
          "[SceneController] Loaded X", "[ProgressionEvents] <color=#FFFFFF>SceneLoaded</color>",
          "Initialized weapons"}) {
        ASSERT_PLAYS(game.WaitForLog(line, 3)) << line;
    }
    EXPECT_THAT(World::LoadedScenes(), ElementsAre("Core", "Intro", "X"));
    EXPECT_EQ(World::Find<DestructionManager>()->maxFragmentAmount, 77);
    ExpectCleanLog();
}

TEST_F(LevelFlowTest, WalksTheThemesWhileTheEnvironmentsCycleOnTheirOwn) {
    EXPECT_EQ(Launch(), "1 Intro X");
    EXPECT_EQ(Lose(), "1 Intro X");
    // The tutorial uses up no environment, so A0 starts on X again. Levels 2 to 13 are twelve
    // levels, which pass through the three environments four times, so level 14 meets A0 and X
    // together once more.
    for (const char* expected : {"2 A0 X", "3 A1 Y", "4 A2 Z", "5 A3 X", "6 A4 Y", "7 A5 Z", "8 B0 X", "9 B1 Y",
                                 "10 B2 Z", "11 B3 X", "12 B4 Y", "13 B5 Z", "14 A0 X"}) {
        ASSERT_EQ(Win(), expected);
    }
    // The numbers are level, theme, scene index, environment index, wins and losses. Thirteen wins
    // lead from level 1 to 14 and have wiped the loss before them; the loss that follows clears
    // the wins in turn.
    EXPECT_EQ(DataManager::Instance()->Progress(), ProgressionData(14, 0, 0, 0, 13, 0));
    EXPECT_EQ(Lose(), "14 A0 X");
    EXPECT_EQ(DataManager::Instance()->Progress(), ProgressionData(14, 0, 0, 0, 0, 1));
    ExpectCleanLog();
}

TEST_F(LevelFlowTest, SpecialMissionsComeInTurnAndAreRetriedAndResumed) {
    Launch();
    Win();
    // A mission takes a level number but uses up neither a scene nor an environment: after Raid as
    // level 3, play goes on with A1 on Y.
    EXPECT_EQ(WinAndTakeMission(), "3 Raid X");
    EXPECT_EQ(Lose(), "3 Raid X");
    EXPECT_EQ(Win(), "4 A1 Y");
    EXPECT_EQ(Relaunch(), "4 A1 Y");
    EXPECT_EQ(WinAndTakeMission(), "5 Flight Y");
    EXPECT_EQ(WinAndTakeMission(), "6 Dark Y");
    // Resumed after a restart, the mission is expected on X, and its retry on the Y that it had
    // before.
    EXPECT_EQ(Relaunch(), "6 Dark X");
    EXPECT_EQ(Lose(), "6 Dark Y");
    EXPECT_EQ(Win(), "7 A2 Z");
    // All three missions have had their turn, so Raid comes round again.
    EXPECT_EQ(WinAndTakeMission(), "8 Raid Z");
}

TEST_F(LevelFlowTest, ARestartKeepsTheLevelTheGoldAndTheLoadout) {
    using Managers::PlayerWeaponsManager;
    constexpr auto kMissile = Enums::PlayerWeaponType::Missile;
    Launch();
    // Nothing has been won yet, so the tutorial is played once more.
    EXPECT_EQ(Relaunch(), "1 Intro X");
    Win();
    Managers::CurrencyManager::Instance()->AddGold(45);
    // The total is read and not taken to be 45, so gold from elsewhere does not upset the
    // comparison.
    const int gold = Managers::CurrencyManager::Instance()->TotalGold();
    PlayerWeaponsManager::Instance()->SetNewWeapon(kMissile, PlayerWeaponsManager::Instance()->Missiles()[2]);
    PlayerWeaponsManager::Instance()->UpgradeCurrentWeapon(kMissile, 4);

    EXPECT_EQ(Relaunch(), "2 A0 X");
    // The manager is asked for again, as a reference from before the relaunch must not be relied
    // on.
    const PlayerWeaponsManager& loadout = *PlayerWeaponsManager::Instance();
    EXPECT_EQ(Managers::CurrencyManager::Instance()->TotalGold(), gold);
    EXPECT_EQ(loadout.CurrentMissile()->ID(), 2);
    EXPECT_EQ(loadout.CurrentMissile()->CurrentLevel(), 4);
    EXPECT_EQ(loadout.Missiles()[0]->CurrentState(), Enums::PlayerWeaponState::Unequipped);
    EXPECT_EQ(loadout.CurrentMachineGun()->ID(), 0);
}

TEST_F(LevelFlowTest, RequestsDuringASwapNeverLeaveTwoLevelsLoaded) {
    Launch();
    // Three requests fall into one swap and only one step is made: a second step forward would
    // have given level 3.
    EXPECT_EQ(Play(LevelEvents::LevelCompleted,
                   [] {
                       UIEvents::NextLevelLoad();
                       UIEvents::NextLevelLoad();
                       UIEvents::RetryLevelClicked();
                   }),
              "2 A0 X");
    // Of two skips in a row the later one decides, and level 3 leaves no scene behind.
    EXPECT_EQ(After([] {
                  Events::DebugEvents::OnDebugSkiplevel(3);
                  Events::DebugEvents::OnDebugSkiplevel(10);
              }),
              "10 B1 X");
}

TEST_F(LevelFlowTest, ASaveOutOfRangeIsMovedToTheNearestSoundLevel) {
    // Theme A has six scenes, so index 8 of theme 0 means 8 - 6 = 2 in theme B. In the second case
    // theme 99, index -1 and environment 99 become 1, 0 and 2, with a warning for each. In the
    // third, index 3 is kept, while the level number comes out as 100,000 and the theme and the
    // environment as 0.
    const struct {
        ProgressionData saved;
        const char* playing;
        int warnings;
    } cases[] = {
        {{9, 0, 8, 1, 0, 0}, "9 B2 Y", 0},  // an index that counts across the themes
        {{4, 99, -1, 99, 0, 0}, "4 B0 Z", 3},
        {{999'999, -1, 3, -7, 0, 0}, "100000 A3 X", 3},  // a level count below 1 or past a million is damage
    };
    for (const auto& [saved, playing, warnings] : cases) {
        Saves().Save("Progress", saved);
        EXPECT_EQ(Relaunch(), playing);
        EXPECT_EQ(Log::Count(LogLevel::Warning), warnings) << playing;
        // The same level with a clean log: the corrected record has been written back, so there is
        // nothing left to correct.
        EXPECT_EQ(Relaunch(), playing);
        ExpectCleanLog();
    }
}

TEST_F(LevelFlowTest, WithNoSpecialMissionsRegularLevelsArePlayedInstead) {
    missions = "[]";
    Saves().Save("Progress", ProgressionData(4, 0, 2, 1, 0, 0));
    // A mission record is planted beside the progress, and the empty list has nothing to serve it
    // with, so the regular level from the progress is played.
    Saves().Save("SpecialMission", SpecialMissionData(1, 0, 0, true));
    EXPECT_EQ(Relaunch(), "4 A2 Y");
    EXPECT_EQ(WinAndTakeMission(), "5 A3 Z");
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
}

// Another level in the place of an environment would be laid over the level, "Startup" would start the game again,
// and a scene for developers would stand in the battle.
TEST_F(LevelFlowTest, ALevelIsPlayedWithoutAnEnvironmentOfAnotherKind) {
    environments = R"(["X", "B1", "Core", "Startup", "GunRange"])";
    EXPECT_EQ(Relaunch(), "1 Intro X");
    // A refused environment still takes its turn in the cycle: levels 3 to 6 go without one, and
    // level 7 comes back to X.
    for (const char* expected : {"2 A0 X", "3 A1", "4 A2", "5 A3", "6 A4", "7 A5 X"}) ASSERT_EQ(Win(), expected);
    for (const char* scene : {"B1", "Core", "Startup", "GunRange"}) {
        EXPECT_TRUE(game.Logged(Format("\"{0}\" is not an environment", scene))) << scene;
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 4);
}

// A stand-in is loaded under a name of its own, which neither the scene that it stands in for nor any other has, and
// tells what it was told.
TEST_F(LevelFlowTest, AStandInHasANameOfItsOwnAndTellsWhy) {
    const auto relaunch = [this] {
        game.Restart();
        ProvideCampaign();
        World::RegisterScene("Stand-in 1", [](Object& root) { root.AddChild("Rubble").Add<DestructionManager>(); });
        Assets().Provide(Settings::LevelSettings::kPath, R"({"tutorial": "Core", "environments": ["X"],
            "levelThemes": [{"levels": ["Stand-in 1", "A1", "A2", "A3", "A4", "A5"]}]})");
    };
    EXPECT_EQ(After(relaunch), "1 Stand-in 2 X");
    EXPECT_TRUE(game.Shows(R"(DevSettings/LevelSettings.json: "Core" is not a level)"));
    EXPECT_EQ(Win(), "2 Stand-in 3 X");
    EXPECT_TRUE(game.Shows(R"(DevSettings/LevelSettings.json: "Stand-in 1" is not a level)"));
    EXPECT_EQ(Win(), "3 A1 X");
}

TEST_F(LevelFlowTest, TheDebugNumberingGivesEachThemeSevenLevels) {
    Launch();
    // Numbers count from level 2, seven places to a theme. Level 7 is five places on and gives a
    // mission, and level 8 gives A5. Level 18 is 16 places on; two themes take up 14, which leaves
    // two, or A2. Zero and below load nothing, so After runs into its time limit.
    const std::pair<int, const char*> cases[] = {{9, "9 B0 X"},  {7, "7 Raid X"}, {8, "8 A5 X"},   {18, "18 A2 X"},
                                                 {0, "nothing"}, {-3, "nothing"}, {1, "1 Intro X"}};
    for (const auto& [level, playing] : cases) {
        EXPECT_EQ(After([level = level] { Events::DebugEvents::OnDebugSkiplevel(level); }), playing);
    }
    // The seventh number of the last theme plays its last scene, and the next level follows it in the wrap.
    EXPECT_EQ(After([] { Events::DebugEvents::OnDebugSkiplevel(15); }), "15 B5 X");
    EXPECT_EQ(DataManager::Instance()->Progress(), ProgressionData(15, 1, 5, 0, 0, 0));
    EXPECT_EQ(Win(), "16 A0 Y");
}

TEST_F(LevelFlowTest, ASwapClearsTheOldScenesFirstAndActivatesTheNewInOrder) {
    using Utilities::Scenes;
    Scenes::LoadScenes({"A0", "X", "Y"});
    // These loads have to be over before the watch is connected, or they would be recorded with
    // the swap.
    game.Wait(0.2f);
    std::vector<std::vector<std::string>> seen;
    const Connection watch = World::SceneLoaded().Connect([&] { seen.push_back(World::LoadedScenes()); });
    // Placed under the persistent root so that the swap does not take it away while its routine
    // runs. The component serves here only to run routines.
    auto& runner = World::PersistentRoot().AddChild("Runner").Add<DestructionManager>();

    runner.Run(Scenes::LoadScenesRoutine({"B0", "Y", "Z"}, {"A0", "A1", "X"}, nullptr));
    game.Wait(0.5f);
    // Two loads are seen, not three: Y is wanted and already there, so it stays. A0 and X are gone
    // by the time B0 arrives, and A1, which was not loaded, is passed over.
    EXPECT_THAT(seen, ElementsAre(ElementsAre("Y", "B0"), ElementsAre("Y", "B0", "Z")));

    std::vector<std::string> atCompletion;
    runner.Run(Scenes::LoadScenesRoutine(
        {"A1"}, [&] { atCompletion = World::LoadedScenes(); }, true));
    game.Wait(0.5f);
    // With the flag set, Y has gone from the front of the list by completion, while B0 and Z
    // remain beside the new A1.
    EXPECT_THAT(atCompletion, ElementsAre("B0", "Z", "A1"));
}

}  // namespace
