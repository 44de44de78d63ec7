/*
 * Runs the whole game against the local providers and checks its dealings with outside services:
 * the publisher's start, analytics, remote variants, review requests and the ad test panel.
 * Service switches set how a provider behaves, and those that concern startup have to be set
 * before the game starts. StartGame then plays on until the Start control is there. Results are
 * read back from the journal file, the log and the controls on screen.
 */
#include <fstream>

#include "core/data/DataManager.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "engine/assets/Assets.h"
#include "providers/local/LocalProviders.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/sdk/ABTestEvents.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/OrvaneSDKEvents.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Enums::GameDifficultyVariant;
using Managers::ABTestManager;
using testing::ElementsAre;

class OutsideServicesTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Set before the game starts, so the tests begin with a connection and a later "on" is a real
    // change.
    void SetUp() override { game.Service("offline", "off"); }

    void StartGame() {
        game.Start();
        ASSERT_PLAYS(game.WaitForControl("Start"));
    }

    // Reads the file afresh at each call. A journal that does not exist gives an empty list.
    std::vector<std::string> Journal() const {
        std::ifstream file(game.Settings().dataFolder + "/" + Providers::EventJournal::kFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(OutsideServicesTest, NothingStartsBeforeThePublisherIsReadyAndServicesHearItFirst) {
    std::vector<std::string> heard;
    const Connection ready = Events::OrvaneSDKEvents::onReady.Connect([&] { heard.emplace_back("ready"); });
    const Connection config = Events::LevelEvents::onConfigLoaded.Connect([&] { heard.emplace_back("config"); });
    game.Service("publisherStalls", "on");
    game.Start();
    game.Wait(10);
    // Ten seconds of a stalled publisher must leave the game in its first scene, with no ads being
    // loaded.
    EXPECT_THAT(World::LoadedScenes(), ElementsAre("Startup"));
    EXPECT_FALSE(game.Logged("Loading Ads..."));

    game.Service("publisherStalls", "off");
    ASSERT_PLAYS(game.WaitForControl("Start"));
    EXPECT_THAT(heard, ElementsAre("ready", "config"));
    ExpectCleanLog();
}

TEST_F(OutsideServicesTest, EachEventReachesOnlyItsOwnBackEnd) {
    using Analytics::AnalyticsManager;
    StartGame();
    // The level is passed as 7.9 and must arrive in the journal as the whole number 7.
    AnalyticsManager::LevelStart({"Level 7", 7.9f, "Scene Farm"});
    AnalyticsManager::WaveCompleted({.LevelNumber = 7, .WaveNumber = 2});
    AnalyticsManager::LevelComplete({"Level 7", 7, "Scene Farm"});
    // The repeated "on" must not log a second disconnection. A frame after each switch gives the
    // game the chance to notice it.
    for (const char* offline : {"on", "on", "off"}) {
        game.Service("offline", offline);
        game.Frame();
    }

    EXPECT_THAT(Journal(),
                ElementsAre(R"({"event":"design","name":"AppStarted"})", R"({"event":"levelStarted","level":7})",
                            R"({"event":"design","name":"WaveCompleted_level_7_wave_2"})",
                            R"({"event":"levelCompleted","level":7,"name":"Level 7"})",
                            R"({"event":"design","name":"network_disconnected"})",
                            R"({"event":"design","name":"network_connected"})"));
    // Another back end spells the same wave event differently, and that spelling shows in the log
    // but not in the journal.
    EXPECT_TRUE(game.Logged("wave_completed_level7_wave_2"));
}

TEST_F(OutsideServicesTest, TheRemoteVariantHoldsOnlyWhenItNamesAnEasyOne) {
    StartGame();
    Managers::ABTestEvents::OnDebugChangeVariant.Raise(2);
    // The values "4" and "-1" come after "3", so ending at Easy2 proves a real fallback: merely
    // keeping the previous remote result would leave Easy3.
    for (const auto& [remote, expected] : {std::pair("1", GameDifficultyVariant::Easy1),
                                           {"0", GameDifficultyVariant::Easy2},
                                           {"3", GameDifficultyVariant::Easy3},
                                           {"4", GameDifficultyVariant::Easy2},
                                           {"-1", GameDifficultyVariant::Easy2}}) {
        ASSERT_PLAYS(game.Service("remote.GameDifficultyVariant", remote));
        ABTestManager::Instance()->TestVariant();
        EXPECT_EQ(ABTestManager::Instance()->CurrentVariant(), expected) << remote;
    }
}

class DebugBuildServicesTest : public OutsideServicesTest {
protected:
    DebugBuildServicesTest() : OutsideServicesTest({.debugBuild = true}) {}
};

TEST_F(DebugBuildServicesTest, TheRemoteVariantIsIgnored) {
    game.Service("remote.GameDifficultyVariant", "3");
    StartGame();
    // The remote value 3 has arrived, as the log shows, yet the variant in force stays Control.
    EXPECT_TRUE(game.Logged("GameDifficultyVariant : Control : 3"));
}

TEST_F(OutsideServicesTest, AListedLevelAsksForAReviewAndItsErrorsOnlyLog) {
    // Provided before the start because a new game begins at level 1, the level listed here.
    Assets().Provide(Settings::DeveloperSettings::kPath, R"({"rateUsLevelTrigger": [1]})");
    game.Start();
    ASSERT_PLAYS(game.WaitForControl("ReviewClose"));
    // The open review card keeps the menu behind it out of reach until it is closed.
    EXPECT_FALSE(game.CanReach("Start"));
    ASSERT_PLAYS(game.Tap("ReviewClose"));

    for (const auto& [fault, error] :
         {std::pair("reviewLaunchFails", "LaunchFailed"), {"reviewRequestFails", "RequestFailed"}}) {
        game.Service(fault, "on");
        // Reports a loaded scene without loading one, which is enough to ask for a review again.
        // The launch fault from the first round is still on in the second, where the failed
        // request must be what gets logged.
        Events::ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded);
        ASSERT_PLAYS(game.WaitForLog(error, 2));
        game.Frame();
        EXPECT_FALSE(game.CanReach("ReviewClose"));
    }
}

TEST_F(OutsideServicesTest, TheTestPanelsButtonsWork) {
    StartGame();
    ASSERT_PLAYS(game.OpenScene("ServicesTest"));
    game.Frame();

    ASSERT_PLAYS(game.Tap("TestBanner"));
    ASSERT_PLAYS(game.WaitForControl("AdBanner", 1));
    ASSERT_PLAYS(game.Tap("TestFailed"));
    EXPECT_TRUE(game.Shows("Fail: 0, ServicesTest"));

    ASSERT_PLAYS(game.Tap("TestRewarded"));
    // The reward can be collected once the video's countdown of about 3 seconds has run, hence the
    // limit of 4.
    ASSERT_PLAYS(game.TapWhenReachable("AdCollect", 4));
    ASSERT_PLAYS(game.WaitForText("Reward: True", 1));

    EXPECT_FALSE(game.CanReach("TestInterstitial"));
    // The video that has just closed holds the interstitial back for a while. The 600 seconds are
    // an upper limit for that wait, not its expected length.
    ASSERT_PLAYS(game.TapWhenReachable("TestInterstitial", 600));
    ASSERT_PLAYS(game.TapWhenReachable("AdContinue", 1));
    ExpectCleanLog();
}

}  // namespace
}  // namespace Testing
