/*
 * Works the developer panels by taps and typing, as a person at the screen would, and checks what
 * they change. The debug fixtures turn the panels on, while the release fixture uses the default
 * options and expects touches to miss them. Typed text goes through TypeInto, which hands a
 * failure back to the test's own assertion. Effects are read from the gold, the log, events and
 * the level manager. The device panels and the parsing of a version are tested without a battle.
 */
#include "core/debug/DeviceTests.h"
#include "core/events/ProgressionEvents.h"
#include "core/level/LevelManager.h"
#include "engine/audio/Audio.h"
#include "engine/text/TextField.h"
#include "services/sdk/ABTestEvents.h"
#include "support/BeforeLevelTest.h"
#include "support/EndOfLevelTest.h"

namespace {

using namespace Engine;

// Types into a panel's field, as a developer would, and lets the game answer.
bool TypeInto(Playtest::Driver& game, std::string_view field, std::string_view text) {
    // If the field can't be tapped within 5 seconds, nothing is typed, so the text can't end up in
    // some other field.
    if (!game.TapWhenReachable(field, 5)) return false;
    // Frames pass between the tap and the typing, and again after the typing, so a caller can
    // check the effect as soon as this returns.
    game.Wait(0.4f);
    game.Type(text);
    game.Wait(0.5f);
    return true;
}

class DebugBuildTest : public Testing::BeforeLevelTest {
protected:
    DebugBuildTest() : BeforeLevelTest({.debugBuild = true}) {}

    void Enter(std::string_view field, std::string_view text) { ASSERT_PLAYS(TypeInto(game, field, text)); }
};

TEST_F(DebugBuildTest, ThePanelsAddGoldSwitchTheVariantAndJumpButOnlyForWholeNumbers) {
    Arrive(10);
    // Only the last entry counts, with its spaces ignored: 10 + 25 = 35. The others are letters, a
    // fraction, nothing, or a number beyond 32 bits, and must add nothing, not even the 12 that
    // stands before the x.
    for (const char* text : {"abc", "12x", "1.5", "", "99999999999", " 25 "}) Enter("DebugGold", text);
    EXPECT_EQ(Gold(), 35);

    std::optional<Enums::GameDifficultyVariant> variant;
    // value_or keeps the first variant that arrives, so a later event can't overwrite it. It must
    // still be empty after the two bad entries.
    const Connection watch =
        Managers::ABTestEvents::OnConfigLoaded.Connect([&](auto chosen) { variant = variant.value_or(chosen); });
    for (const char* text : {"easy", "99999999999"}) Enter("DebugVariant", text);
    EXPECT_EQ(variant, std::nullopt);
    Enter("DebugVariant", "2");
    EXPECT_EQ(variant, Enums::GameDifficultyVariant::Easy2);

    WaitForMenu();
    // The panels take turns: gold and variant are reachable before the start, level and powerups
    // after it. The order of this test follows from that.
    EXPECT_FALSE(game.CanReach("DebugLevel"));
    Press("Start");
    EXPECT_FALSE(game.CanReach("DebugGold"));
    for (const auto& [button, powerup] :
         {std::pair("DebugMines", "LandMines"), std::pair("DebugMissiles", "Missiles"),
          std::pair("DebugAmmo", "SpecialAmmo"), std::pair("DebugDual", "DualWeapon")}) {
        // A fatal assertion leaves only the function that it stands in, so without this wrapper
        // the test would run on after a failed press.
        ASSERT_NO_FATAL_FAILURE(Press(button));
        EXPECT_TRUE(game.Logged(Format("Powerup: {0}", powerup))) << button;
    }
    for (const char* text : {"four", "4.0", "99999999999"}) Enter("DebugLevel", text);
    EXPECT_EQ(Managers::Level::LevelManager::Instance()->LevelCount(), 2);
    Enter("DebugLevel", "4");
    WaitForMenu();
    EXPECT_EQ(Managers::Level::LevelManager::Instance()->LevelCount(), 4);
    EXPECT_EQ(Managers::Level::LevelManager::Instance()->LevelSceneIndex(), 2);
}

// The delivered themes in a debug build, on levels that the allies win by themselves.
class DebugBuildCampaign : public Testing::EndOfLevelTest {
protected:
    DebugBuildCampaign() : EndOfLevelTest({.debugBuild = true}) {
        Assets().Provide(Settings::LevelSettings::kPath, R"({
            "tutorial": "Tutorial", "environments": ["Morning", "Noon"],
            "specialMissions7": [{"mission": "Attack1", "missionType": "Attack"}],
            "levelThemes": [{"levels": ["Farm1", "Farm2", "Farm3", "Farm4", "Farm5", "Farm6"]},
                            {"levels": ["Desert1", "Desert2", "Desert3", "Desert4", "Desert5", "Desert6"]},
                            {"levels": ["Snow1", "Snow2", "Snow3", "Snow4", "Snow5", "Snow6"]}]})");
        // The test starts a battle in Farm2, at level 3, and wins one in Snow6, at level 22, so
        // these two need content.
        for (const char* scene : {"Farm2", "Snow6"}) ProvideLevel(scene, kWalkover);
    }

    // Wins, declines the multiplier, leaves the troop screen and closes the interstitial that may follow.
    bool WinAndLeave() {
        if (!WinAndDecline() || !game.TapWhenReachable("UnlockContinue", 10) || !game.WaitForLog("SceneLoaded", 20)) {
            return false;
        }
        // The interstitial gets a second to appear. If there is none, that is fine, but one that
        // is up and can't be closed fails the helper.
        game.Wait(1);
        return (!game.CanReach("AdClose") || game.Tap("AdClose")) && game.WaitForControl("Start", 10);
    }
};

TEST_F(DebugBuildCampaign, TheVariantPanelReloadsAfterNextAndAJumpGoesOnFromTheSceneThatItLoaded) {
    using Playtest::LevelScene;
    using Playtest::SavedLevel;
    ASSERT_PLAYS(Launch() && WinAndLeave());
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(LevelScene(), "Farm2");

    // The counter starts after the first win has loaded its scene, so 1 means the reload that the
    // variant caused.
    const int& loads = Count(Events::ProgressionEvents::onSceneLoaded);
    ASSERT_PLAYS(TypeInto(game, "DebugVariant", "2") && game.WaitUntil([&] { return loads == 1; }, 10));
    EXPECT_TRUE(game.Logged("Easy2"));
    ASSERT_PLAYS(game.WaitForControl("Start", 10));
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(LevelScene(), "Farm2");

    ASSERT_PLAYS(StartLevel() && TypeInto(game, "DebugLevel", "22") && ReachesLevel(22));
    EXPECT_EQ(LevelScene(), "Snow6");
    // Snow6 is the last of the eighteen themed scenes, so the next level begins again at Farm1.
    // The saved level must follow from the jump, 22 + 1 = 23, not from the 3 saved before it.
    ASSERT_PLAYS(WinAndLeave());
    EXPECT_EQ(SavedLevel(), 23);
    EXPECT_EQ(LevelScene(), "Farm1");
}

using ReleaseBuildTest = Testing::BeforeLevelTest;

TEST_F(ReleaseBuildTest, NoTouchReachesTheDebugPanels) {
    Arrive(0);
    EXPECT_FALSE(game.CanReach("DebugGold") || game.CanReach("DebugVariant"));
    Press("Start");
    EXPECT_FALSE(game.CanReach("DebugLevel") || game.CanReach("DebugAmmo"));

    for (const char* field : {"DebugGold", "DebugVariant", "DebugLevel"}) {
        // The objects exist in this build too, so the test taps the spot where each field lies. A
        // field that still took the touch would have the focus.
        game.Tap(Vec2(World::FindObject(field)->Position()));
        EXPECT_FALSE(TextField::AnyHasFocus()) << field;
    }
}

TEST_F(ReleaseBuildTest, TheDevicePanelsAnswerTheirControls) {
    ASSERT_PLAYS(game.OpenScene("DeviceTest"));
    for (const char* button : {"Transient", "Continuous", "Plain"}) Press(button);
    EXPECT_TRUE(game.Logged("TransientVibration: intensity = 0.5; sharpness =  0.5; duration =  1"));
    EXPECT_TRUE(game.Logged("amplitude = 127; milliseconds = 1000"));

    EXPECT_TRUE(game.Shows("MuteState: False"));
    Audio::SetMuted(true);
    // The setting is changed from outside the panel, which has one frame to show it.
    game.Frame();
    EXPECT_TRUE(game.Shows("MuteState: True") && game.Shows("MuteToggle: True"));
}

TEST(VibrationPanelTest, ADescriptionWithoutAVersionGivesNone) {
    using Utilities::Debug::VibrationTest;
    // The number after the first hyphen is wanted: not the 14 before it, nor the 7 after the
    // second one.
    EXPECT_EQ(VibrationTest::ApiVersion("System 14 / API-34 (build-7)"), 34);
    for (const char* description : {"", "System 6", "System-", "System-beta"}) {
        EXPECT_EQ(VibrationTest::ApiVersion(description), std::nullopt) << description;
    }
}

}  // namespace
