/*
 * Checks the battle display piece by piece: progress bar, soldier counter, crosshair, shot
 * feedback and zoom controls. The tests open a display or a battle, raise the game's own events
 * and read sprites, texts, opacity and scale back from the widgets. State chosen on opening, such
 * as the mission, is set beforehand. Short waits separate what must hold during an animation from
 * what must hold after it.
 */
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/SettingsManager.h"
#include "core/settings/WeaponSettings.h"
#include "support/DisplayTest.h"
#include "ui/hud/CrosshairUI.h"
#include "ui/hud/ProgressionBarUI.h"
#include "ui/hud/ShotFeedbackUI.h"
#include "ui/hud/SoldierCounterUI.h"
#include "ui/hud/ZoomControls.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

using Enums::MissionType;

class BattleDisplayTest : public DisplayTest {
protected:
    static void SetMission(MissionType mission) {
        using Soldiers::Spawner::RedTroopSpawnHandler;
        // The handler is added only when there is none, and disabled at once, as the tests need
        // nothing from it but its mission type.
        if (!RedTroopSpawnHandler::Instance())
            World::CreateObject("Battle").Add<RedTroopSpawnHandler>().SetEnabled(false);
        RedTroopSpawnHandler::Instance()->missionType = mission;
    }
};

TEST_F(BattleDisplayTest, TheProgressBarMarksTheLevelOrTheSpecialMission) {
    // In the dots, @ is the current place, * one already passed and o one still ahead. Scene index
    // 4 marks the fifth dot; a night mission at the same index marks the sixth, and index 5 goes
    // on to the seventh.
    const struct {
        int sceneIndex;
        MissionType mission;
        const char* dots;
    } cases[] = {{0, MissionType::Defense, "@oooooo"},
                 {4, MissionType::Defense, "****@oo"},
                 {4, MissionType::Night, "*****@o"},
                 {5, MissionType::Defense, "******@"}};
    for (const auto& [sceneIndex, mission, expected] : cases) {
        SetMission(mission);
        Open(9, sceneIndex);
        std::string dots;
        for (const Object* dot : Find<UI::ProgressionBar::ProgressionBarUI>().dots->Children()) {
            // A dot holds its three looks as children in the order of "*@o", and the active one
            // supplies the character. A dot with two active looks, or none, changes the length of
            // the string and fails the comparison.
            for (const Object* look : dot->Children())
                dots += look->ActiveSelf() ? std::string(1, "*@o"[look->SiblingIndex()]) : "";
        }
        EXPECT_EQ(dots, expected);
    }
}

TEST_F(BattleDisplayTest, TheProgressBarWrapsRoundTheThemesAndLeavesForGoodAtTheStart) {
    using Bar = UI::ProgressionBar::ProgressionBarUI;
    // Unpausing would bring a merely hidden bar back, so an opacity of 0 after this means that it
    // stays away.
    const auto opacityAfterAPause = [this] {
        UIEvents::Pause();
        UIEvents::Unpause();
        game.Wait(1);
        return Opacity<Bar>();
    };
    Open(1);
    EXPECT_EQ(opacityAfterAPause(), 0);

    Open(14, 0, 2);
    // The last theme is current, so the next one has to wrap to the first image.
    EXPECT_EQ(Find<Bar>().currentTheme->sprite, Find<Bar>().themeImages.back().sprite);
    EXPECT_EQ(Find<Bar>().nextTheme->sprite, Find<Bar>().themeImages.front().sprite);
    EXPECT_EQ(opacityAfterAPause(), 1);
    LevelEvents::LevelStarted();
    EXPECT_EQ(opacityAfterAPause(), 0);
}

TEST_F(BattleDisplayTest, TheCounterCountsEachAllyOnceAndShakesBackToItsPlace) {
    OpenBattle();
    const Object& panel = *Find<UI::SoldierCounterUI>().panel;
    const Vec3 rest = panel.Position();
    auto& first = Dummy("BlueRegular");
    auto& second = Dummy("BlueSniper");
    auto& enemy = Dummy("RedRegular");
    // Two distinct allies make a total of 2. The repeated spawn and death of the first count once
    // and the enemy not at all, which leaves 1 alive: "1/2".
    for (auto* unit : {&first, &first, &second, &enemy}) BattleEvents::OnSoldierSpawn(*unit);
    for (auto* unit : {&first, &first, &enemy}) BattleEvents::OnSoldierDie(*unit);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shows("1/2"));
    // Read after 0.1 seconds, while the panel is still shaking.
    EXPECT_NE(panel.Position(), rest);

    BattleEvents::OnSoldierDie(second);
    // The second death brings the living to 0, and the returning ally raises them to 1. It has
    // been counted before, so the total stays 2.
    BattleEvents::OnSoldierSpawn(first);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("1/2"));
    // Compared exactly, so that a shake can't leave the panel a little off its place.
    EXPECT_EQ(panel.Position(), rest);
}

TEST_F(BattleDisplayTest, TheCrosshairFollowsNightSlowMotionAndTheStore) {
    SetMission(MissionType::Night);
    Open(7);
    auto& sight = Find<UI::CrosshairUI>();
    EXPECT_EQ(sight.crosshair->color, sight.nightColor);
    for (const bool slow : {true, false}) {
        UIEvents::onEnableSpecialAim.Raise(slow);
        EXPECT_EQ(sight.specialAim->Enabled(), slow);
    }
    UIEvents::EquipCrosshair({.sprite = Sprite("crosshair-4")});
    // With this off, the second crosshair is ignored and the first stays.
    sight.changeCrosshair = false;
    UIEvents::EquipCrosshair({.sprite = Sprite("crosshair-5")});
    EXPECT_EQ(sight.crosshair->sprite, Sprite("crosshair-4"));
}

TEST_F(BattleDisplayTest, ShotFeedbackSleepsUntilWokenAndAKindWithNoTextBlocksNothing) {
    using enum Enums::ShotFeedbackType;
    Open(2);
    auto& banner = Find<UI::ShotFeedback::ShotFeedbackUI>();
    Settings::DeveloperSettings settings;
    settings.shotFeedbacks = {{AirKill, "Air"}, {MultiKill, "Multi"}};
    banner.devSettings = std::make_shared<Settings::DeveloperSettings>(settings);
    // The banner is still inactive, so this event must leave no text behind for later.
    UIEvents::ShowShotFeedback(AirKill);
    EXPECT_EQ(banner.tmp->text, "");

    banner.Owner().SetActive(true);
    // WaterKill has no text in the settings and must not hold up AirKill, which follows it.
    // MultiKill arrives while "Air" is up and may not replace it.
    for (const auto kind : {WaterKill, AirKill, MultiKill}) UIEvents::ShowShotFeedback(kind);
    game.Wait(0.5f);
    EXPECT_EQ(banner.tmp->text, "Air");
    EXPECT_EQ(banner.tmp->Owner().LocalScale(), kOne);
    game.Wait(1.5f);
    EXPECT_EQ(banner.tmp->Owner().LocalScale(), kZero);
}

TEST_F(BattleDisplayTest, ZoomControlsComeAtLevelThreeWithAHint) {
    const int& slides = Count(UIEvents::onZoomSlide);
    for (const int level : {2, 3, 4}) {
        OpenBattle(level);
        EXPECT_EQ(game.CanReach("Zoom1") && game.CanReach("ZoomSlider"), level >= 3);
        EXPECT_EQ(game.Shows("ZOOM IN!") && game.Shows("SLIDE"), level == 3);
        // The counter runs on through the loop: nothing at level 2, then one slide for each
        // opening, so 1 at level 3 and 2 at level 4.
        EXPECT_EQ(slides, level - 2);
    }
}

TEST_F(BattleDisplayTest, OnlyAZoomButtonThatIsNotSelectedZooms) {
    std::vector<int> steps;
    Hear(UIEvents::onZoom, [&](int step) { steps.push_back(step); });
    OpenBattle(3);
    UIEvents::ZoomSelectionOverride(2);
    // Button 2 is already selected, so its tap does nothing. The first tap on Zoom3 zooms and the
    // second is ignored, which leaves a single 3 in the steps.
    for (const char* button : {"Zoom2", "Zoom3", "Zoom3"}) ASSERT_PLAYS(game.Tap(button));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("ZOOM IN!"));
    ASSERT_PLAYS(game.Tap("Zoom2"));
    game.Wait(0.5f);
    EXPECT_THAT(steps, testing::ElementsAre(3, 2));
    EXPECT_FALSE(game.Shows("ZOOM IN!"));
    EXPECT_EQ(Find<Image>("Zoom2").color.a, 1);
    EXPECT_EQ(Find<Image>("Zoom3").color.a, 0);
}

TEST_F(BattleDisplayTest, TheSliderSetsTheViewAndASensitivityToMatch) {
    float view = 0;
    float sensitivity = 0;
    Hear(UIEvents::onZoomSlide, [&](float value) { view = value; });
    Hear(UIEvents::onSensitivityOverride, [&](float value) { sensitivity = value; });
    const auto& settings = *Managers::SettingsManager::PlayerControllerSettings();
    OpenBattle(3);
    // Opening the battle must itself send the default view, as nothing has touched the slider yet.
    EXPECT_EQ(view, settings.zoomDefaultSliding);

    ASSERT_PLAYS(game.Tap("ZoomSlider"));
    game.Wait(0.5f);
    // The tap is expected halfway between x1 and x2, so view and sensitivity are the means of
    // their two settings and the label reads X1.5.
    EXPECT_FLOAT_EQ(view, (settings.zoomX1Sliding + settings.zoomX2Sliding) / 2);
    EXPECT_FLOAT_EQ(sensitivity, (settings.sensitivity1x + settings.sensitivity2x) / 2);
    EXPECT_TRUE(game.Shows("X1.5"));
    EXPECT_FALSE(game.Shows("SLIDE"));
}

}  // namespace
}  // namespace Testing
