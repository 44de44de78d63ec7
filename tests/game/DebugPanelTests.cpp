#include "core/debug/DeviceTests.h"
#include "core/level/LevelManager.h"
#include "engine/audio/Audio.h"
#include "engine/text/TextField.h"
#include "services/sdk/ABTestEvents.h"
#include "support/BeforeLevelTest.h"

namespace {

using namespace Engine;

class DebugBuildTest : public Testing::BeforeLevelTest {
protected:
    DebugBuildTest() : BeforeLevelTest({.debugBuild = true}) {}

    void Enter(std::string_view field, std::string_view text) {
        ASSERT_NO_FATAL_FAILURE(Press(field));
        game.Type(text);
        game.Wait(0.5f);
    }
};

TEST_F(DebugBuildTest, ThePanelsAddGoldSwitchTheVariantAndJumpButOnlyForWholeNumbers) {
    Arrive(10);
    for (const char* text : {"abc", "12x", "1.5", "", "99999999999", " 25 "}) Enter("DebugGold", text);
    EXPECT_EQ(Gold(), 35);

    std::optional<Enums::GameDifficultyVariant> variant;
    const Connection watch =
        Managers::ABTestEvents::OnConfigLoaded.Connect([&](auto chosen) { variant = variant.value_or(chosen); });
    for (const char* text : {"easy", "99999999999"}) Enter("DebugVariant", text);
    EXPECT_EQ(variant, std::nullopt);
    Enter("DebugVariant", "2");
    EXPECT_EQ(variant, Enums::GameDifficultyVariant::Easy2);

    WaitForMenu();
    EXPECT_FALSE(game.CanReach("DebugLevel"));
    Press("Start");
    EXPECT_FALSE(game.CanReach("DebugGold"));
    for (const auto& [button, powerup] :
         {std::pair("DebugMines", "LandMines"), std::pair("DebugMissiles", "Missiles"),
          std::pair("DebugAmmo", "SpecialAmmo"), std::pair("DebugDual", "DualWeapon")}) {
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

using ReleaseBuildTest = Testing::BeforeLevelTest;

TEST_F(ReleaseBuildTest, NoTouchReachesTheDebugPanels) {
    Arrive(0);
    EXPECT_FALSE(game.CanReach("DebugGold") || game.CanReach("DebugVariant"));
    Press("Start");
    EXPECT_FALSE(game.CanReach("DebugLevel") || game.CanReach("DebugAmmo"));

    for (const char* field : {"DebugGold", "DebugVariant", "DebugLevel"}) {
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
    game.Frame();
    EXPECT_TRUE(game.Shows("MuteState: True") && game.Shows("MuteToggle: True"));
}

TEST(VibrationPanelTest, ADescriptionWithoutAVersionGivesNone) {
    using Utilities::Debug::VibrationTest;
    EXPECT_EQ(VibrationTest::ApiVersion("System 14 / API-34 (build-7)"), 34);
    for (const char* description : {"", "System 6", "System-", "System-beta"}) {
        EXPECT_EQ(VibrationTest::ApiVersion(description), std::nullopt) << description;
    }
}

}  // namespace
