/*
 * Checks the zoom through its three controls, the step buttons, the pinch and the slider, and by
 * what the main camera shows as its field of view. Each test reads the view only after the zoom
 * has had time to settle. It then compares the result with the settings and with the button that
 * is lit, which must agree whichever control was used.
 */
#include "core/events/UIEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenReader.h"
#include "player/projectiles/BulletSpawner.h"
#include "player/rig/EnemyCamera.h"
#include "player/rig/RigTest.h"

namespace Testing {
namespace {

using namespace Engine;

class Zoom : public RigTest {
protected:
    float SettledFieldOfView() {
        // Waits a little longer than the zoom lasts, since a value read earlier would lie between
        // two steps.
        game.Wait(Tuning().zoomDuration + 0.3f);
        return Camera::Main()->fieldOfView;
    }

    // The steps whose buttons are lit, as digits.
    static std::string LitButtons() {
        std::string lit;
        for (const std::string step : {"1", "2", "3"}) {
            if (World::FindObject("Zoom" + step)->Get<Image>()->color.a > 0.5f) lit += step;
        }
        return lit;
    }

    // Two fingers, one of which stays, go from one gap to another, in pixels.
    void Pinch(float from, float to) {
        const Vec2 still = Screen::Center() - Vec2(200, 0);
        game.Down(1, still);
        game.Down(2, still + Vec2(from, 0));
        // Eighths are exact in floating point, so the eighth move lands precisely on the final
        // gap.
        for (float share = 0.125f; share <= 1; share += 0.125f) game.Move(2, still + Vec2(Lerp(from, to, share), 0));
        game.Up(2);
        game.Up(1);
    }
};

TEST_F(Zoom, TheButtonsChooseAStepFromLevelThree) {
    BeginRange(3);
    // In this order each tap is a real change from the step before it.
    const std::pair<std::string, float> steps[]{{"3", Tuning().zoomX3}, {"1", Tuning().zoomX1}, {"2", Tuning().zoomX2}};
    for (const auto& [step, fieldOfView] : steps) {
        ASSERT_PLAYS(game.Tap("Zoom" + step));
        EXPECT_FLOAT_EQ(SettledFieldOfView(), fieldOfView);
        EXPECT_EQ(LitButtons(), step);
    }
}

TEST_F(Zoom, APinchGoesBetweenTheFirstTwoStepsAndLightsTheNearer) {
    BeginRange(3);
    // Closing the fingers this far would overshoot, so the result must stop at the first step.
    Pinch(500, 100);
    EXPECT_FLOAT_EQ(SettledFieldOfView(), Tuning().zoomX1);
    EXPECT_EQ(LitButtons(), "1");

    Pinch(200, 350);
    // The gap grows by three quarters, from 200 to 350, and the view goes three quarters of the
    // way from the first step to the second, which makes the second the nearer.
    EXPECT_NEAR(SettledFieldOfView(), Lerp(Tuning().zoomX1, Tuning().zoomX2, 0.75f), 0.01f);
    EXPECT_EQ(LitButtons(), "2");

    // A gap five times as wide still stops at the second step, so a pinch does not reach the
    // third.
    Pinch(100, 500);
    EXPECT_FLOAT_EQ(SettledFieldOfView(), Tuning().zoomX2);
}

TEST_F(Zoom, TheSliderCoversItsRange) {
    BeginRange(3);
    const auto middle = FindReachableControl("ZoomSlider");
    ASSERT_TRUE(middle);
    game.Down(1, *middle);
    std::vector<float> ends;
    for (const float way : {400, -400}) {
        game.Move(1, *middle + Vec2(way, 0));
        ends.push_back(SettledFieldOfView());
    }
    // Any order is accepted, as it does not matter here which way the slider runs.
    EXPECT_THAT(ends, testing::UnorderedElementsAre(testing::FloatEq(Tuning().zoomX1Sliding),
                                                    testing::FloatEq(Tuning().zoomX2Sliding)));
}

TEST_F(Zoom, EarlyLevelsStayAtTheSecondStepWithNoControls) {
    BeginRange(2);
    EXPECT_FLOAT_EQ(SettledFieldOfView(), Tuning().zoomX2);
    EXPECT_FALSE(game.CanReach("Zoom1"));
    EXPECT_FALSE(game.CanReach("ZoomSlider"));
}

TEST_F(Zoom, AnEnemyCameraKeepsTheStepAndItsButtonAndAddsNoGun) {
    Arrive(3, Format(R"("lanes": [{{"path": [[0, 50], [0, 10]], "waves": ["wait 6, RedRegular", "RedRegular"]}}],
                        "groups": [{0}])",
                     kReserves));
    Begin();
    ASSERT_PLAYS(game.Tap("Zoom3"));
    SettledFieldOfView();
    ASSERT_FALSE(World::Find<Player::EnemyCamera>());

    float widest = 0;
    // Looks at each frame of the handover, so that even a brief return to a wider view is caught.
    game.afterFrame = [&] { widest = std::max(widest, Camera::Main()->fieldOfView); };
    ASSERT_PLAYS(game.WaitUntil([] { return &LiveRig() != &OwnRig(); }, 10));
    game.Wait(2);
    // The hook refers to a local variable and has to be gone before the test returns.
    game.afterFrame = nullptr;
    EXPECT_NEAR(widest, Tuning().zoomX3, 0.5f);
    EXPECT_EQ(LitButtons(), "3");
    EXPECT_EQ(World::FindAll<Weapons::BulletSpawner>().size(), 1);

    // The next wave begins at the default step again.
    Kill(*Playtest::Enemies().front());
    ASSERT_PLAYS(game.TapWhenReachable("NextWave", 10));
    game.Wait(1);
    // The setting counts its steps from 0 and the multiplier from 1, so a stored 1 means step 2
    // and the button Zoom2.
    EXPECT_EQ(OwnRig().ZoomMultiplier(), static_cast<int>(Tuning().defaultZoom) + 1);
    EXPECT_EQ(LitButtons(), std::to_string(OwnRig().ZoomMultiplier()));
}

}  // namespace
}  // namespace Testing
