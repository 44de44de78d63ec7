/*
 * Checks the start screen, the hints and the lessons, with most of the weight on timing: which
 * waits run in game time, which go on during a pause, and which taps come too early. Tests open a
 * level or a running battle, then move the clock with game.Wait and compare counted events,
 * opacity and scale.
 */
#include "core/events/TutorialEvents.h"
#include "core/events/UIEvents.h"
#include "support/DisplayTest.h"
#include "ui/hud/CrosshairUI.h"
#include "ui/tutorial/HandUI.h"
#include "ui/tutorial/LevelScreensUI.h"
#include "ui/tutorial/SoldierHelpText.h"
#include "ui/tutorial/TutorialPanels.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

class TutorialTest : public DisplayTest {
protected:
    // A live counter that keeps adding up over the levels opened within one test.
    const int& starts = Count(LevelEvents::onLevelStarted);
};

TEST_F(TutorialTest, TheStartIsArmedAfterAWaitInGameTimeAndActsOnce) {
    Open(2);
    auto& starter = Find<UI::LevelScreensUI>();
    game.Wait(1);
    // One second of game time has passed, and the two paused seconds must not count. The half
    // second after the pause brings the total to 1.5, enough for the button to act.
    UIEvents::Pause();
    game.Wait(2);
    starter.OnStartButtonClicked();
    EXPECT_EQ(starts, 0);

    UIEvents::Unpause();
    game.Wait(0.5f);
    ASSERT_PLAYS(game.Tap("Start"));
    // The second call goes past the button, which may be gone by now, and must not start the level
    // again.
    starter.OnStartButtonClicked();
    EXPECT_EQ(starts, 1);
}

TEST_F(TutorialTest, TheFirstTapThatCanReachStartStartsAndTheGunsFollowTheCamera) {
    // The second number is the camera's flight in seconds. The guns are due 0.1 s after it: about
    // 0.1 s after the start on level 1 and 2.5 s on level 2.
    for (const auto& [level, flyIn] : {std::pair(1, 0.0), std::pair(2, 2.4)}) {
        Open(level);
        const double loaded = Time::Now();
        ASSERT_PLAYS(game.WaitForControl("Start"));
        EXPECT_GT(Time::Now() - loaded, 1.2) << "the allies register after a second";
        EXPECT_EQ(game.Shows("TO AIM") && game.Shows("TO LOCK ON"), level == 1);
        EXPECT_EQ(game.CanReach("UpgradeMachineGun"), level > 1);

        ASSERT_PLAYS(game.Tap("Start"));
        const double started = Time::Now();
        // The counter spans both passes, so it equals the level: one start after level 1, two
        // after level 2.
        EXPECT_EQ(starts, level);
        ASSERT_PLAYS(game.WaitForControl("MachineGun"));
        EXPECT_NEAR(Time::Now() - started, flyIn + 0.1, 0.15);
        game.Wait(0.5f);
        EXPECT_EQ(Opacity<UI::CrosshairUI>(), 1);
        EXPECT_FALSE(game.CanReach("Start") || game.CanReach("UpgradeMachineGun"));

        EXPECT_EQ(game.Shows("HOLD TO FIRE"), level == 1);
        ASSERT_PLAYS(game.Tap("Missile"));
        game.Wait(0.5f);
        EXPECT_FALSE(game.Shows("HOLD TO FIRE"));
    }
}

TEST_F(TutorialTest, TheCallForHelpLeavesSoonAfterTheStartEvenWhilePaused) {
    Open(2);
    const Object& bubble = Find<UI::SoldierHelpText>().Owner();
    ASSERT_PLAYS(game.TapWhenReachable("Start"));
    game.Wait(0.9f);
    EXPECT_EQ(bubble.LocalScale(), kOne);
    UIEvents::Pause();
    // With the 0.9 s before the pause this makes 2.5 s since the start. The bubble only reaches
    // zero size if its timer ignores the pause.
    game.Wait(1.6f);
    EXPECT_EQ(bubble.LocalScale(), kZero);
}

TEST_F(TutorialTest, TheZoomLessonCannotBeTappedAwayEarlyAndHidesTheCrosshair) {
    OpenBattle(1);
    Find<UI::TutorialUIZoom>().Show();
    game.Wait(1.5f);
    ASSERT_PLAYS(game.Tap("CloseZoomTutorial"));
    // The first tap lands but does not end the lesson, which now shows the pinch-out picture and
    // still hides the crosshair.
    EXPECT_EQ(Find<UI::TutorialUIZoom>().handImage->sprite, Sprite("pinch-out"));
    game.Wait(0.5f);
    EXPECT_EQ(Opacity<UI::CrosshairUI>(), 0);

    ASSERT_PLAYS(game.Tap("CloseZoomTutorial"));
    game.Wait(0.5f);
    EXPECT_EQ(Opacity<UI::CrosshairUI>(), 1);
    // The single start comes from opening the battle; the taps on the lesson added none.
    EXPECT_EQ(starts, 1);
}

TEST_F(TutorialTest, TheLockLessonFreezesTheGameUntilAnEnemyIsTapped) {
    const int& completions = Count(TutorialEvents::OnCompleteTargetLock);
    OpenBattle(1);
    Find<UI::TutorialUITargetLock>().Show(Dummy("RedRegular"));
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    UIEvents::TapEnemy(&Dummy("RedRegular"));
    // A second tap after the lesson has ended must not complete it again.
    UIEvents::TapEnemy(nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialTest, TheTapHintShowsOnlyWhenTheSettingsAllowIt) {
    Open(2);
    auto& hand = Find<UI::HandUI>();
    // The forbidden case runs first, because the allowed one leaves the hand at the very position
    // that is compared.
    for (const bool allowed : {false, true}) {
        hand.devSettings =
            std::make_shared<Settings::DeveloperSettings>(Settings::DeveloperSettings{.enableHandUI = allowed});
        hand.Show({300, 400, 0});
        game.Wait(0.5f);
        EXPECT_EQ(hand.Owner().Get<CanvasGroup>()->alpha, allowed ? 1 : 0);
        // The hand sits 10 above the point it is given: 400 becomes 410.
        EXPECT_EQ(hand.handParent->Position() == Vec3(300, 410, 0), allowed);
    }
}

}  // namespace
}  // namespace Testing
