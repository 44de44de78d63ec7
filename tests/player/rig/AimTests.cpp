/*
 * Plays whole levels with taps and drags and checks how the view turns, which enemy is locked and
 * how smoothly the camera moves. A test begins a range or a level of its own, lets the picture
 * settle, calls WatchThePicture() and then acts, so that the worst change between two frames can
 * be held against a limit. Two rigs matter throughout: OwnRig() is the player's, found by name,
 * and LiveRig() is the one whose camera is showing, which may belong to an enemy camera.
 */
#include "core/events/BattleEvents.h"
#include "engine/ui/EventSystem.h"
#include "player/rig/RigTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Playtest::Enemies;

// The worst that the picture has done from one frame to the next.
struct Unsteadiness {
    float turn = 0;   // degrees
    float shift = 0;  // metres
    float tilt = 0;   // degrees of the horizon
};

class Aim : public RigTest {
protected:
    // Starts the measurement afresh and replaces the hook that runs after each frame. Call it once
    // the picture is where it should start from, since the first frame is compared with the view
    // at this moment.
    void WatchThePicture() {
        worst = {};
        game.afterFrame = [this, forward = Eye().Forward(), position = Eye().Position()]() mutable {
            // Both vectors have length 1, so for small turns the distance between them is nearly
            // the angle in radians: 0.0175 gives 1 degree. The exchange also stores the new
            // direction for the next frame.
            const float turn = Degrees(Distance(std::exchange(forward, Eye().Forward()), Eye().Forward()));
            worst.turn = std::max(worst.turn, turn);
            worst.shift = std::max(worst.shift, Distance(std::exchange(position, Eye().Position()), Eye().Position()));
            worst.tilt = std::max(worst.tilt, std::abs(DeltaAngle(0, Eye().EulerAngles().z)));
        };
    }

    // Yaw and pitch within the camera holder.
    static Vec2 Angles() {
        const Vec3 angles = LiveRig().VirtualCam().LocalEulerAngles();
        // Euler angles may be reported as 350 where -10 is meant. DeltaAngle makes them signed, so
        // that differences and limits work on both sides of zero.
        return {DeltaAngle(0, angles.y), DeltaAngle(0, angles.x)};
    }

    // Degrees that a drag of so many pixels a frame turns the view by in each frame.
    static float TurnPerFrame(float pixels) { return pixels * Tuning().sensitivity2x * Runtime::kFrameStep; }

    Unsteadiness worst;
};

TEST_F(Aim, TheViewFollowsTheFingerAtItsPaceTurnsOnWhileItRestsAndStaysWhereItIsLeft) {
    BeginRange(3);
    WatchThePicture();
    const Vec2 start = Angles();
    Drag({8, 4}, 20, false);
    game.Wait(20 * Runtime::kFrameStep);
    // The finger moves for 20 frames and rests for 20 more while still down, and the view keeps
    // its pace for all 40. Pitch has the opposite sign, because an upward drag lowers the angle.
    EXPECT_NEAR(Angles().x - start.x, 40 * TurnPerFrame(8), 0.7f);
    EXPECT_NEAR(Angles().y - start.y, -40 * TurnPerFrame(4), 0.7f);

    game.Up(kAimFinger);
    // Follows the line of sight down to the ground at y = 0. From a height of 10 with a forward.y
    // of -0.5 the point lies 20 units along the view. After the release this point must stay in
    // the middle although the rig goes on circling.
    const Vec3 aimedAt = Eye().Position() - Eye().Forward() * (Eye().Position().y / Eye().Forward().y);
    game.Wait(3);
    EXPECT_LT(Distance(Vec2(Camera::Main()->WorldToScreenPoint(aimedAt)), Screen::Center()), 5);
    // A drag of {8, 4} is about 9 pixels long, and the limit leaves 30 percent above its pace.
    EXPECT_LT(worst.turn, 1.3f * TurnPerFrame(9));
    EXPECT_LT(worst.tilt, 0.1f);
}

class AimLimits : public Aim, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Level, AimLimits, testing::Values(2, 3));

TEST_P(AimLimits, HoldTheViewLevelAndStillAlsoWhenANewDragBeginsJustPastThem) {
    BeginRange(GetParam());
    const Vec2 yaw = Tuning().horizontalLimit;
    // The two levels in the suite use different vertical limits, so each is held against its own.
    const Vec2 pitch = GetParam() < 3 ? Tuning().earlyLevelVerticalLimit : Tuning().verticalLimit;
    // Pairs the direction of a drag with the yaw and pitch at which the view has to stop.
    const std::pair<Vec2, Vec2> corners[]{{{-1, 1}, {yaw.x, pitch.x}},
                                          {{1, 1}, {yaw.y, pitch.x}},
                                          {{1, -1}, {yaw.y, pitch.y}},
                                          {{-1, -1}, {yaw.x, pitch.y}}};
    WatchThePicture();
    for (const auto& [way, corner] : corners) {
        Drag(way * 40.0f, 5, false);
        // The resting finger keeps the view turning, which carries it into the corner after only
        // five frames of movement.
        game.Wait(3);
        game.Up(kAimFinger);
        EXPECT_LT(Distance(Angles(), corner), 0.5f);

        // Meanwhile the orbit carries the view past one limit or another.
        game.Wait(1);
        // A drag of one pixel a frame hardly turns the view itself, so any jump seen here would
        // come from forcing the view back inside its limits.
        Drag(way, 10);
        EXPECT_LT(Distance(Angles(), corner), 2);
    }
    // The drag of 40 pixels both ways is about 57 pixels long.
    EXPECT_LT(worst.turn, 1.3f * TurnPerFrame(57));
    EXPECT_LT(worst.tilt, 0.1f);
}

TEST_F(Aim, ATapLocksTheEnemyMeantAndAnythingElseLetsGo) {
    BeginRange(3, R"({"unit": "RedTutorial", "count": 6, "at": [0, 10], "width": 5})");
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 6);
    // Exact taps and taps 14 pixels off to one side or below must all choose the enemy meant,
    // though six of them stand in a row 5 m wide.
    for (const Vec2 miss : {Vec2(0, 0), Vec2(14, 0), Vec2(0, -14)}) {
        for (Unit* enemy : enemies) {
            game.Tap(OnScreen(*enemy) + miss);
            EXPECT_EQ(LiveRig().TargetSoldier(), &enemy->Owner());
            EXPECT_EQ(OwnRig().TargetSoldier(), &enemy->Owner()) << "the guns ask this one";
            game.Wait(0.3f);
        }
    }

    // The touch that locks does not also drag.
    game.Down(kAimFinger, OnScreen(*enemies[0]));
    // Had this movement been taken as a drag, it would have pulled the view away from the enemy,
    // which has to end near the middle instead.
    game.Move(kAimFinger, OnScreen(*enemies[0]) + Vec2(60, 0));
    game.Wait(2);
    game.Up(kAimFinger);
    EXPECT_LT(Distance(OnScreen(*enemies[0]), Screen::Center()), 30);

    game.Tap(Screen::Center() + Vec2(0, 400));
    EXPECT_EQ(OwnRig().TargetSoldier(), nullptr);

    for (Unit* enemy : enemies) Kill(*enemy);
    // The place of a fallen enemy is tapped, which must not bring the lock back.
    game.Tap(OnScreen(*enemies[0]));
    EXPECT_EQ(OwnRig().TargetSoldier(), nullptr);
}

TEST_F(Aim, TheLockHoldsWithAThumbOnEachGun) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [0, 10]})");
    Unit& enemy = *Enemies().front();
    game.Tap(OnScreen(enemy));
    ASSERT_PLAYS(game.Down(1, "MachineGun"));
    ASSERT_PLAYS(game.Tap("Missile"));
    EXPECT_EQ(OwnRig().TargetSoldier(), &enemy.Owner());
}

TEST_F(Aim, AnAllyCannotBeLocked) {
    BeginRange(3, R"({"unit": "BlueRegular", "at": [0, 10]})");
    game.Tap(OnScreen(*Playtest::Allies().back()));
    EXPECT_EQ(OwnRig().TargetSoldier(), nullptr);
}

TEST_F(Aim, TheLockPassesToTheNearestEnemyAndThePictureGlidesFromGroupToGroupAndHome) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [0, 10]}, {"unit": "RedTutorial", "at": [-40, 40]},
                     {"unit": "RedTutorial", "count": 2, "at": [25, 20], "width": 1, "yaw": 180})");
    const auto enemies = Enemies();
    WatchThePicture();
    game.Tap(OnScreen(*enemies[0]));
    // The lock goes from the first enemy to the pair about 27 m away, then to the other of that
    // pair, and last to the one that stood 50 m from the start.
    for (const int next : {0, 2, 3, 1}) {
        game.Wait(2.5f);
        EXPECT_NE(&LiveRig(), &OwnRig());
        ASSERT_EQ(LiveRig().TargetSoldier(), &enemies[next]->Owner());
        EXPECT_LT(Distance(OnScreen(*enemies[next]), Screen::Center()), 40);
        Kill(*enemies[next]);
    }
    game.Wait(2);
    // With nobody left to lock, the player's own camera has to be showing again.
    EXPECT_EQ(&LiveRig(), &OwnRig());
    EXPECT_LT(worst.turn, 1.5f);
    EXPECT_LT(worst.shift, 3);
    EXPECT_LT(worst.tilt, 0.1f);
}

TEST_F(Aim, QuickKillsWithinAGroupDoNotJoltThePictureEvenDuringAShake) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [0, 10]}, {"unit": "RedTutorial", "at": [0, 19]},
                     {"unit": "RedTutorial", "at": [0, 29]})");
    const auto enemies = Enemies();
    game.Tap(OnScreen(*enemies[0]));
    // Lets the glide to the first enemy pass, so that only the kills and the shake are measured.
    game.Wait(1.2f);
    WatchThePicture();
    Kill(*enemies[0]);
    game.Wait(1);
    Events::BattleEvents::onCameraShakeWeakEvent.Raise();
    Kill(*enemies[1]);
    game.Wait(2);
    EXPECT_LT(worst.shift, 1);
}

TEST_F(Aim, ADragOnAnEnemyCameraStartsFromThePicture) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [-45, 30]})");
    ASSERT_PLAYS(game.Tap("EnemyIndicator"));
    game.Wait(3);
    WatchThePicture();
    Drag({-6, -3}, 40);
    game.Wait(1);
    // The drag of {-6, -3} is about 7 pixels long. A start from any view but the one on screen
    // would show up as a larger turn in a single frame.
    EXPECT_LT(worst.turn, 1.5f * TurnPerFrame(7));
    EXPECT_LT(worst.tilt, 0.1f);
}

TEST_F(Aim, ANewGroupDoesNotWrenchTheViewFromADraggingFinger) {
    Arrive(3, Format(R"("lanes": [{{"path": [[30, 50], [0, 10]], "waves": ["wait 6, 2 RedRegular"]}}],
                        "groups": [{0}])",
                     kReserves));
    Begin();
    ASSERT_TRUE(Enemies().empty());
    Drag({30, 0}, 45, false);
    // Drag() began 350 pixels off the centre and moved 45 times by 30, so this is where the finger
    // already is.
    Vec2 finger = Screen::Center() + Vec2(30 * 45, 350);
    // A resting finger would keep the view turning at its last pace. These tiny moves bring it
    // almost to a stop while the finger stays down.
    for (int frame = 0; frame < 15; ++frame) game.Move(kAimFinger, finger += Vec2(0.1f, 0));

    WatchThePicture();
    // The first wave comes after its wait of 6 and brings an enemy camera to life while the finger
    // is still dragging.
    ASSERT_PLAYS(game.WaitUntil([] { return &LiveRig() != &OwnRig(); }, 10));
    game.Wait(1.5f);
    game.Up(kAimFinger);
    game.Wait(2);
    EXPECT_LT(worst.turn, 3);
    EXPECT_LT(worst.tilt, 0.1f);
    EXPECT_LT(Distance(OnScreen(*Enemies().front()), Screen::Center()), 60);
}

TEST_F(Aim, TouchesCountOnlyWhileAWaveRuns) {
    Arrive(3, Format(R"("lanes": [{{"path": [[0, 50], [0, 10]], "waves": ["RedRegular", "wait 60, RedRegular"]}}],
                        "groups": [{0}])",
                     kReserves));
    Begin();
    // Performs a drag and tells whether the yaw grew by more than 2 degrees, so each call may also
    // change the view.
    const auto turns = [&] {
        const float before = Angles().x;
        Drag({20, 0}, 15);
        return Angles().x - before > 2;
    };
    // Ends the first wave. Until the next one is called by its button, a drag must do nothing.
    Kill(*Enemies().front());
    ASSERT_PLAYS(game.WaitForControl("NextWave", 10));
    EXPECT_FALSE(turns());
    ASSERT_PLAYS(game.Tap("NextWave"));
    game.Wait(2);
    EXPECT_TRUE(turns());
    OwnRig().isWeaponTutorial = true;
    EXPECT_FALSE(turns());
}

TEST_F(Aim, TheLockLessonTakesTheControlsAwayAndGivesThemBack) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [0, 10]})");
    Unit& enemy = *Enemies().front();
    // The lesson is announced to each controller in the world, while the controls are given back
    // below through the player's own rig.
    for (Controller* rig : World::FindAll<Controller>()) rig->DisableCameraOnLockOnTutorial();
    game.Tap(OnScreen(enemy));
    EXPECT_EQ(OwnRig().TargetSoldier(), nullptr);

    OwnRig().EnableCameraAfterLockOnTutorial();
    game.Tap(OnScreen(enemy));
    EXPECT_EQ(OwnRig().TargetSoldier(), &enemy.Owner());
}

// Where the rig follows the allies' column.
class MarchingAim : public Aim, public testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    // Degrees between where the rig's own camera looks and where the point is.
    static float OwnViewOff(Vec3 point) {
        const Object& camera = OwnRig().VirtualCam();
        return Degrees(Distance(camera.Forward(), Normalized(point - camera.Position())));
    }
};

// Names each case after its place, so that a failure reads as Attack1 or Escape1 and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Delivered, MarchingAim, testing::Values(std::pair(7, "Attack1"), std::pair(14, "Escape1")),
                         [](const auto& mission) { return std::string(mission.param.second); });

TEST_P(MarchingAim, ATappedEnemyIsLockedAndTheViewGlidesToIt) {
    SaveDeliveredPlace(GetParam().first, GetParam().second);
    game.Start();
    Begin();
    // The one in the picture farthest from its middle that a finger can reach and that stands apart from the rest.
    const auto enemies = Enemies();
    const auto apart = [&](const Unit* candidate) {
        return std::ranges::none_of(enemies, [&](const Unit* other) {
            // Within twice the tap tolerance of another enemy, a tap could be taken to mean that
            // one.
            return other != candidate && Distance(OnScreen(*other), OnScreen(*candidate)) < 2 * OwnRig().tapTolerance;
        });
    };
    Unit* enemy = nullptr;
    for (Unit* candidate : enemies) {
        const Vec2 at = OnScreen(*candidate);
        const bool reachable = InPicture(candidate->Owner().Position() + kUp) && !EventSystem::ControlAt(at);
        if (!reachable || !apart(candidate)) continue;
        if (!enemy || Distance(at, Screen::Center()) > Distance(OnScreen(*enemy), Screen::Center())) enemy = candidate;
    }
    ASSERT_TRUE(enemy);
    Toughen(*enemy);
    const float offCentre = Distance(OnScreen(*enemy), Screen::Center());
    const float ownViewOff = OwnViewOff(enemy->Owner().Position());
    // Below this distance the demand for a fivefold improvement would say little.
    ASSERT_GT(offCentre, 100);

    game.Tap(OnScreen(*enemy));
    EXPECT_EQ(OwnRig().TargetSoldier(), &enemy->Owner());
    WatchThePicture();
    game.Wait(2.5f);
    // The view must cover four fifths of the way, but 40 pixels are always good enough: 300 pixels
    // off centre must shrink to 60, 150 only to 40.
    EXPECT_LT(Distance(OnScreen(*enemy), Screen::Center()), std::max(40.0f, offCentre / 5));
    // The player's own camera has to turn as well, even while another is showing, or the picture
    // would jump when it takes over.
    EXPECT_LT(OwnViewOff(enemy->Owner().Position()), std::max(2.0f, ownViewOff / 5)) << "the view that takes over";
    EXPECT_LT(worst.turn, 1.5f);
}

TEST_F(Aim, AMarchingViewTurnsBackToTheColumnWhenItsEnemyIsGoneAndStaysWhereADragLeavesIt) {
    Arrive(5, R"("mission": "Escape", "lanes": [{"path": [[0, -20], [0, 90]]}],
                 "groups": [{"unit": "RedTutorial", "at": [10, 30]}, {"unit": "RedTutorial", "at": [-10, 30]}])",
           R"("view": {"at": [0, -18]})");
    Begin();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2);
    for (Unit* enemy : enemies) Toughen(*enemy);
    const auto turnedFrom = [](Vec3 forward) { return Degrees(Distance(forward, Eye().Forward())); };
    const Vec3 ahead = Eye().Forward();

    // One enemy is taken away, the other falls, each while the column moves on.
    for (const bool falls : {false, true}) {
        // The flag also serves as the index: the first enemy is removed, the second falls.
        Unit& enemy = *enemies[falls];
        game.Tap(OnScreen(enemy));
        game.Wait(2);
        ASSERT_EQ(OwnRig().TargetSoldier(), &enemy.Owner());
        ASSERT_GT(turnedFrom(ahead), 5);
        WatchThePicture();
        if (falls) {
            Kill(enemy);
        } else {
            // Takes the enemy out of the world without a kill, so the rig must also cope with a
            // target that no longer exists.
            enemy.Owner().Destroy();
        }
        game.Wait(2.5f);
        EXPECT_LT(turnedFrom(ahead), 1) << (falls ? "fallen" : "gone");
        EXPECT_LT(worst.turn, 1.5f);
    }

    Drag({-20, 0}, 30);
    // Taken after the finger is lifted. Within the next three seconds the march must not pull the
    // view back to the column.
    const Vec3 left = Eye().Forward();
    ASSERT_GT(turnedFrom(ahead), 5);
    game.Wait(3);
    EXPECT_LT(turnedFrom(left), 0.5f);
}

class LockingMode : public Aim, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Each, LockingMode, testing::Values("Manual", "Disabled"));

TEST_P(LockingMode, NeverPassesTheLockOnAndTakesATapOnlyIfManual) {
    // Provided before the range begins, so that the rig comes up with this locking mode.
    Assets().Provide(Settings::PlayerControllerSettings::kPath,
                     Format(R"({{"targetLocking": "{0}", "zoomDuration": 0}})", GetParam()));
    BeginRange(3, R"({"unit": "RedTutorial", "count": 2, "at": [0, -15], "width": 3})");
    Unit& enemy = *Enemies().front();
    game.Tap(OnScreen(enemy));
    Kill(enemy);
    // A manual lock stays on the fallen enemy although another stands close by. When locking is
    // disabled the tap never took hold.
    EXPECT_EQ(OwnRig().TargetSoldier(), GetParam() == "Manual" ? &enemy.Owner() : nullptr);
}

TEST_F(Aim, AShakeEndsWhereItBegan) {
    BeginRange(3);
    const Vec3 rest = OwnRig().Owner().Position();
    Events::BattleEvents::onCameraShakeMediumEvent.Raise();
    // Makes sure that the rig has really moved, since without a shake the check at the end would
    // pass by itself.
    ASSERT_PLAYS(game.WaitUntil([&] { return Distance(OwnRig().Owner().Position(), rest) > 0.1f; }, 1));
    game.Wait(2);
    EXPECT_LT(Distance(OwnRig().Owner().Position(), rest), 0.001f);
}

}  // namespace
}  // namespace Testing
