/*
 * Checks the screens around the battle: panels that fade, the pause menu, the curtain, the
 * connection popup and floating labels, along with the size and spacing of the controls. Several
 * of them have to work while the game's time stands still, so the tests wait on the harness and
 * check Time::Scale() separately. Events and taps drive the screens, and input is checked apart
 * from visibility, since a panel can be seen before it may be used.
 */
#include "content/screens/Widgets.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "services/connectivity/NetworkEvents.h"
#include "support/DisplayTest.h"
#include "ui/screens/Billboard.h"
#include "ui/screens/LevelCurtain.h"
#include "ui/screens/NoInternetConnectionUI.h"
#include "ui/screens/TextEffectAnimator.h"
#include "ui/screens/TextPopUp.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

using ScreenTest = DisplayTest;

TEST_F(ScreenTest, APanelTakesInputOnlyOnceAShowHasRunItsCourse) {
    // The using-declaration makes FadeIn public here, so the test can pass its own callback.
    struct Panel : UI::Core::ScreenUI {
        using ScreenUI::FadeIn;
    };
    auto& panel = Content::Widgets::MakeScreen<Panel>(World::CreateObject("Panel"));
    panel.show = panel.hide = {1, Ease::Linear};
    const CanvasGroup& group = *panel.CanvasGroup();
    int completed = 0;
    // Fades must go on with the time scale at 0, as the pause menu needs.
    Time::SetScale(0);

    panel.FadeIn({}, [&] { ++completed; });
    game.Wait(0.5f);
    EXPECT_FALSE(group.blocksRaycasts);
    panel.HideScreen();
    game.Wait(0.5f);
    // The first show reached 0.5 after half its second. The hide starts from there, not from 1,
    // and is half done itself: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(group.alpha, 0.25f, 0.03f);

    panel.FadeIn({}, [&] { completed += 10; });
    game.Wait(1.1f);
    // The interrupted show must never report completion; had its callback run as well, this would
    // be 11.
    EXPECT_EQ(completed, 10);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    panel.HideScreen();
    game.Frame();
    // Input goes at the start of a hide, within one frame, and doesn't wait for the fade to end.
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);

    // A panel marked like this takes no input even after a complete show.
    panel.interactable = false;
    panel.ShowScreen();
    game.Wait(1.1f);
    EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(ScreenTest, PausingSwapsTheBattleDisplayForTheMenu) {
    OpenBattle();
    ASSERT_PLAYS(game.Tap("Pause"));
    ASSERT_PLAYS(game.WaitForControl("Resume", 1));
    EXPECT_EQ(Time::Scale(), 0);
    // The display must be gone from sight and from touch, or taps would reach the battle through
    // the menu.
    EXPECT_FALSE(game.Shows("MISSION 2") || game.CanReach("MachineGun") || game.CanReach("Pause"));
    EXPECT_TRUE(game.CanReach("Privacy") && game.CanReach("RateUs"));

    ASSERT_PLAYS(game.Tap("Resume"));
    game.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Shows("MISSION 2") && game.CanReach("MachineGun") && game.CanReach("Pause"));
    ExpectCleanLog();
}

TEST_F(ScreenTest, ControlsAreLargeApartAndClearOfTheNotchAndTheBannerOnEveryShapeOfScreen) {
    using namespace Content::Widgets;
    // Collects the area of each usable control and compares it with those collected before, so
    // each pair is tested once. The wait lets opening animations finish, as moving controls would
    // give passing positions.
    const auto check = [this](std::size_t expectedCount) {
        game.Wait(3);
        std::vector<Rect> areas;
        for (const Control* control : screens->GetAllInChildren<Control>()) {
            const std::string& name = control->Owner().name;
            // Start is left out of the comparison. While paused, controls that can't be reached
            // are skipped too, since the menu lies over them.
            if (!control->TakesInput() || name == "Start" || (Time::Scale() == 0 && !game.CanReach(name))) continue;
            const Rect area = RectOf(control->Owner()).WorldRect();
            EXPECT_GE(std::min(area.Size().x, area.Size().y), kTouchSize) << name;
            EXPECT_TRUE(Screen::SafeArea().Contains(area.max)) << name;
            // Lowering the bottom corner by the banner's height keeps that much of the safe area
            // free beneath the control.
            EXPECT_TRUE(Screen::SafeArea().Contains(area.min - Vec2(0, kBannerHeight))) << name;
            for (const Rect& other : areas) {
                const Vec2 shared = glm::min(area.max, other.max) - glm::max(area.min, other.min);
                // Two areas overlap only when they share length on both axes, so controls that
                // merely touch edges pass.
                EXPECT_FALSE(shared.x > 0 && shared.y > 0) << name;
            }
            areas.push_back(area);
        }
        // Without a minimum, a screen whose controls were all missing would pass.
        EXPECT_GE(areas.size(), expectedCount);
    };
    for (const float height : {16.0f, 21.0f}) {
        // Opened before the screen is reshaped, so the layout has to follow the change.
        Open(4);
        Screen::Fit({9, height});
        Screen::SetInsets(120, 48);
        check(5);
        ASSERT_PLAYS(game.Tap("Start"));
        check(7);
        ASSERT_PLAYS(game.Tap("Pause"));
        check(5);
        ASSERT_PLAYS(game.Tap("Resume"));
    }
}

TEST_F(ScreenTest, TheSwitchesApplyAtOnceAndAfterARestart) {
    bool vibrates = true;
    Hear(VibrationEvents::onEnableVibrate, [&](bool on) { vibrates = on; });
    Open(2);
    // One tap on Sound mutes it; two on Vibration turn it off and on again.
    for (const char* control : {"Pause", "Sound", "Vibration", "Vibration"})
        ASSERT_PLAYS(game.TapWhenReachable(control));
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_TRUE(vibrates);
    ASSERT_PLAYS(game.Tap("Vibration"));

    game.Restart();
    // Set to true by hand, so that only a new event after the restart can bring the saved "off"
    // back.
    vibrates = true;
    ASSERT_PLAYS(game.TapWhenReachable("Pause"));
    ASSERT_PLAYS(game.WaitForText("OFF", 1));
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_FALSE(vibrates);
}

TEST_F(ScreenTest, TheWholeDisplayLeavesWithALossAndComesBackWithARevive) {
    OpenBattle();
    BattleEvents::OnSoldierSpawn(Dummy("BlueRegular"));
    // Adds up five yes-or-no checks, so 5 means that every part is there and 0 that none is; a
    // part left behind gives a number in between.
    const auto parts = [this] {
        return game.Shows("MISSION 2") + game.Shows("1/1") + (Find<CanvasGroup>("PauseButton").interactable) +
               Find<CanvasGroup>("Weapons").interactable + (Find<CanvasGroup>("Crosshair").alpha == 1);
    };
    EXPECT_EQ(parts(), 5);
    LevelEvents::LevelFailed();
    game.Wait(0.5f);
    EXPECT_EQ(parts(), 0);
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(0.5f);
    EXPECT_EQ(parts(), 5);
}

TEST_F(ScreenTest, TheCurtainOpensByItselfAndRunsTheNextStepOnlyWhenShut) {
    Open(2);
    EXPECT_EQ(Opacity<UI::LevelCurtain>(), 1);
    game.Wait(2);
    EXPECT_EQ(Opacity<UI::LevelCurtain>(), 0);

    std::vector<float> opacities;
    const auto nextStep = [&] { opacities.push_back(Opacity<UI::LevelCurtain>()); };
    UIEvents::ShowCurtain(true, nextStep);
    game.Wait(1);
    // The shut curtain has to keep taps from the button behind it.
    EXPECT_FALSE(game.CanReach("Start"));
    UIEvents::ShowCurtain(false, nextStep);
    game.Wait(1);
    // One entry, taken at full opacity: the step waits until the curtain is shut, and the opening
    // call doesn't run its own.
    EXPECT_THAT(opacities, testing::ElementsAre(1));
}

TEST_F(ScreenTest, TheConnectionPopupSleepsUntilWokenAndThenWaitsTenSeconds) {
    // Goes offline for the given time, notes whether the game was stopped, then reconnects. Time
    // must run again in either case, so each call leaves the scene ready for the next.
    const auto staysOfflineFor = [this](float seconds) {
        NetworkEvents::onNetworkConnectivityChanged.Raise(false);
        game.Wait(seconds);
        const bool stopped = game.Shows("OFFLINE") && Time::Scale() == 0;
        NetworkEvents::onNetworkConnectivityChanged.Raise(true);
        game.Wait(3);
        EXPECT_EQ(Time::Scale(), 1);
        return stopped;
    };
    Open(2);
    EXPECT_FALSE(staysOfflineFor(11));
    Find<UI::NoInternetConnectionUI>().Owner().SetActive(true);
    // Nine seconds lie below the ten-second wait and eleven above it, so the two calls bracket the
    // limit.
    EXPECT_FALSE(staysOfflineFor(9));
    EXPECT_TRUE(staysOfflineFor(11));
}

TEST_F(ScreenTest, AFloatingLabelFacesTheCameraMovesRisesAndSwitchesItselfOff) {
    Object& camera = World::CreateObject("Camera").Add<Camera>().Owner();
    camera.SetEulerAngles({40, 70, 0});
    Object& parent = World::CreateObject("Parent");
    // Parent and camera are turned differently, so a label that copied the camera's rotation as a
    // local one would face the wrong way.
    parent.SetEulerAngles({0, 200, 0});
    Object& object = Assemble(
        "Label",
        [](Object& root) {
            root.Add<Label>().text = "Hi";
            root.Add<UI::Billboard>();
            root.Add<UI::Texts::TextEffectAnimator>().effect = Utilities::TextUtility::Effect::Wave;
            root.Add<UI::Texts::TextPopUp>().heightTarget = 3;
        },
        &parent);
    // The effect is applied by wrapping the text in its tag.
    EXPECT_EQ(object.Get<Label>()->text, "<wave>Hi</wave>");

    object.Get<UI::Texts::TextPopUp>()->Init("+5");
    // The label starts at no size, and 1.1 seconds later it must have risen to its height of 3 and
    // switched itself off.
    EXPECT_EQ(object.LocalScale(), kZero);
    game.Wait(1.1f);
    EXPECT_LT(Angle(object.Forward(), camera.Forward()), 0.1f);
    EXPECT_EQ(object.LocalPosition().y, 3);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace Testing
