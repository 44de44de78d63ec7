/*
 * Runs tweens on a scratch object or float, steps the clock with Wait or Frames, and compares the
 * result with values worked out by hand. A tween is started, then advanced by the waits, so each
 * expected number belongs to the total time waited since its start. Besides the values, the cases
 * cover which callbacks run, what ends a tween early and how sequences place their steps in time.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class TweenTest : public Testing::EngineTest {
protected:
    // Linear over one second, so the time waited is also the share covered: 0.25 s towards 4 gives
    // 1.
    static constexpr TweenTiming kEvenSecond{1, Ease::Linear};

    Object& object = World::CreateObject("Tweened");
    float value = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTheTarget) {
    std::string calls;
    Tweens::To(object, value, 0.3f, {1, 0.5f}).OnStart([&] { calls += "start "; }).OnComplete([&] { calls += "end"; });
    Wait(0.4f);
    EXPECT_EQ(calls, "");

    // Changed during the delay of 0.5 s, so a start value read at creation would be wrong. At 1.0
    // s half the tween has run: 100.3 - 0.75 * 100 = 25.3.
    value = 100.3f;
    Wait(0.6f);
    EXPECT_NEAR(value, 25.3f, 0.01f) << "out-quad is three quarters there at half time";
    Wait(0.5f);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(calls, "start end");
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, OnGameTimeWritesNothingWhilePaused) {
    float onRealTime = 0;
    Tweens::To(object, onRealTime, 1, kEvenSecond).RealTime();
    Time::SetScale(0.5f);
    // This tween writes the very scale that drives its own clock. One more write after the pause
    // would set the scale above 0 again and undo the pause, while the real-time tween has to run
    // on to its end.
    Tweens::Value(object, &Time::Scale, &Time::SetScale, 1, kEvenSecond);

    // The pause comes in mid-frame, when the frame's game time has already been measured.
    object.Add<TweenAnimation>().After(RealSeconds(0.2f), [] { Time::SetScale(0); });
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(onRealTime, 1);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrGoOn) {
    struct Case {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    };
    // After 1.25 s the second loop is a quarter done: Restart is at 0 + 1, Yoyo at 4 - 1 and
    // Incremental at 4 + 1. The next wait passes the end at 2 s, where the values have to be
    // exact.
    for (const Case& loop : {Case{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        value = 0;
        Tweens::To(object, value, 4, kEvenSecond).Loops(2, loop.type);
        Wait(1.25f);
        EXPECT_NEAR(value, loop.inSecondLoop, 0.01f);
        Wait(1);
        EXPECT_EQ(value, loop.atEnd);
    }
}

TEST_F(TweenTest, IsKilledPausedAndResumedByTargetOrId) {
    auto& component = object.Add<TweenAnimation>();
    Tweens::LocalMoveY(object, 4, kEvenSecond).OnComplete([] { FAIL(); });
    // Its target is the component, not the object, so pausing the object leaves it running. It is
    // killed by id after 0.5 s, at 0.5 * 4 = 2.
    Tweens::To(component, value, 4, kEvenSecond).Id("Meter");
    Wait(0.25f);
    Tweens::Pause(object);
    Wait(0.25f);
    Tweens::Kill("Meter");
    Tweens::Resume(object);
    // The move has now run for 0.25 + 0.5 s, without the pause, which puts y at 3. Killing it
    // leaves y there and skips OnComplete.
    Wait(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(object));
    Tweens::Kill(object);
    EXPECT_FALSE(Tweens::IsTweening(object));
    Wait(1);
    EXPECT_NEAR(object.LocalPosition().y, 3, 0.01f);
    EXPECT_NEAR(value, 2, 0.01f);
}

TEST_F(TweenTest, OutlivesDeactivationButNotItsTargetOrOwner) {
    Object& target = World::CreateObject("Target");
    auto& owner = World::CreateObject("Owner").Add<TweenAnimation>();
    // The target goes away inside the tween's own update, so the tween has to end there without
    // completing.
    Tweens::Move(target, kOne, 1).OnUpdate([&] { target.Destroy(); }).OnComplete([] { FAIL(); });
    // The callback is tied to a component that is destroyed below, so it must not run, even though
    // the object named in OwnedBy lives on.
    Tweens::Scale(object, kZero, 1).OnComplete(owner, [] { FAIL(); }).OwnedBy(object);
    Tweens::Move(object, kUp, 1);
    owner.Owner().Destroy();
    object.SetActive(false);
    Wait(1);
    EXPECT_EQ(object.Position(), kUp);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayReplaceItsOwnTween) {
    Tweens::To(object, value, 1, 0).OnStart([&] {
        // Kill ends the tween whose callback is still running, and the loop after it still reads
        // the captured state, so the closure has to survive until it returns. The hundred
        // additions change the set of tweens in the middle of a step.
        Tweens::Kill(object);
        for (int i = 0; i < 100; ++i) Tweens::To(object, value, 5, 0);
    });
    // The killed tween must not write its 1, and tweens added during a frame first act in the next
    // one.
    Frames();
    EXPECT_EQ(value, 0);
    Frames();
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, SequenceStepsStartWhereTheLastEndedAtAnyFrameRate) {
    for (const float step : {0.1f, 1.0f / 120}) {
        object.SetPosition(kZero);
        value = 0;
        bool done = false;
        // After the delay of 0.5 s the first step lasts until 1.0 s, because the joined tween (0.3
        // delay + 0.2) outlasts the move. The jump fills 1.0 to 2.0 s and has to start from the y
        // of 2 that the move left.
        Sequence(object)
            .Append(Tweens::LocalMoveY(object, 2, 0.25f).Relative())
            .Join(Tweens::To(object, value, 1, {0.2f, 0.3f, Ease::Linear}))
            .Append(Tweens::Jump(object, {4, 2, 0}, 3, kEvenSecond))
            .Delay(0.5f)
            .OnComplete([&] { done = true; });
        // At 0.9 s the joined tween is 0.1 s into its 0.2 s, so value is 0.5. At 1.5 s the jump is
        // half way: x = 2, y = 2 + 3.
        Wait(0.9f, step);
        EXPECT_NEAR(value, 0.5f, 0.01f);
        Wait(0.6f, step);
        EXPECT_THAT(object.Position(), IsNear(Vec3(2, 5, 0), 0.01f));
        EXPECT_FALSE(done);
        Wait(0.5f, step);
        EXPECT_THAT(object.Position(), IsNear(Vec3(4, 2, 0), 1e-5f));
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
    struct Case {
        RotateMode mode;
        float halfWay;
    };
    // From 20 to 340, the short way is 40 back, with 0 in the middle. Beyond360 goes 320 forward,
    // with 180 in the middle, and LocalAxes adds 340 to the 20, which gives 20 + 170 = 190.
    for (const Case& turn :
         {Case{RotateMode::Shortest, 0}, {RotateMode::Beyond360, 180}, {RotateMode::LocalAxes, 190}}) {
        object.SetLocalEulerAngles({0, 20, 0});
        Tweens::LocalRotate(object, {0, 340, 0}, kEvenSecond, turn.mode);
        Wait(0.5f);
        // DeltaAngle makes 359.9 and 0 count as neighbours. The tween is only half done, so it is
        // killed before the next case reuses the object.
        EXPECT_NEAR(DeltaAngle(object.LocalEulerAngles().y, turn.halfWay), 0, 0.1f);
        Tweens::Kill(object);
    }
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenSpeedThroughItsPoints) {
    const Vec3 corner{1, 0, 0};
    const Vec3 end{1, 0, 9};
    Tweens::Path(object, {corner, end}, 20, {2, Ease::Linear});
    float nearestToCorner = 1;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = object.Position();
        Frames();
        // The straight legs add up to 10, or 0.083 for each of 120 frames, and the rounded curve
        // is a little longer. With steps of at most 0.1, some frame falls within 0.05 of a corner
        // that the path really passes.
        EXPECT_NEAR(Distance(before, object.Position()), 0.085f, 0.015f);
        nearestToCorner = std::min(nearestToCorner, Distance(object.Position(), corner));
    }
    EXPECT_LT(nearestToCorner, 0.05f);
    EXPECT_THAT(object.Position(), IsNear(end, 1e-4f));
}

TEST_F(TweenTest, PunchesAndShakesStayInBoundsAndLeaveNoTrace) {
    object.SetLocalPosition(kUp);
    Tweens::PunchScale(object, kOne, 0.5f, 10, 0);
    Tweens::ShakePosition(object, {.strength = {2, 2, 0}}, 0.5f);
    float largest = 0;
    float farthest = 0;
    // Thirty frames cover the 0.5 s of both effects. The scale may swing out but not below 1, and
    // z stays at 0 because the shake has no strength there. Afterwards both values must equal the
    // starting ones exactly.
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        EXPECT_GE(object.LocalScale().x, 1);
        EXPECT_EQ(object.LocalPosition().z, 0);
        largest = std::max(largest, object.LocalScale().x);
        farthest = std::max(farthest, Distance(object.LocalPosition(), kUp));
    }
    EXPECT_NEAR(largest, 2, 0.2f);
    EXPECT_NEAR(farthest, 1.3f, 0.7f);
    EXPECT_EQ(object.LocalScale(), kOne);
    EXPECT_EQ(object.LocalPosition(), kUp);
}

}  // namespace
}  // namespace Engine
