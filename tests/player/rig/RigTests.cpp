/*
 * Checks the rig as a whole: its assembly, its fingers, the handover from the intro, its movement
 * around a defence or along a column, and its search light. Most tests begin a level with Arrive()
 * and Begin() or with BeginRange(), let time pass and compare the camera on screen with the
 * player's own rig. What is expected is worked out from the rig's settings, so tuning those values
 * does not break the tests.
 */
#include <set>

#include "battle/spawning/EscapeHelicopter.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "player/rig/ChopperHover.h"
#include "player/rig/EnemyCamera.h"
#include "player/rig/IntroCamera.h"
#include "player/rig/PlayerHover.h"
#include "player/rig/PlayerInputHandler.h"
#include "player/rig/RigTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Player::Components::PlayerHover;
using Player::Components::PlayerInputHandler;

using Rig = RigTest;

TEST_F(Rig, AMissingComponentIsAnErrorAndTheRestRunsOn) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [0, 10]})");
    Assemble("Broken", [](Object& rig) {
        // The broken rig borrows valid settings, so that the only errors are the two for its
        // missing components.
        rig.Add<Player::PlayerMain>().settings = OwnRig().Owner().Get<Player::PlayerMain>()->settings;
        rig.Add<PlayerHover>();
        rig.Add<Player::EnemyCamera>();
    });
    game.Tap(OnScreen(*Playtest::Enemies().front()));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Logged("The rig has no PlayerCameraController"));
    EXPECT_TRUE(game.Logged("The rig has no PlayerBulletSpawnerPositioner"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
    // The proper rig has to go on working beside the broken one.
    EXPECT_NE(OwnRig().TargetSoldier(), nullptr);
}

TEST_F(Rig, TheFingerThatAimsIsTheFirstUnlessThatIsOnAControl) {
    BeginRange(2);
    // Collects the events as text, so that one comparison covers their order, their values and the
    // absence of others.
    std::string story;
    Hear(PlayerInputHandler::OnTap, [&](Vec2 at) { story += Format("tap{0} ", at.x); });
    Hear(PlayerInputHandler::OnDrag,
         [&](Vec2 at) { story += Format("drag{0} ", at.x - PlayerInputHandler::LastInputPos().x); });
    Hear(PlayerInputHandler::OnRelease, [&] { story += "release "; });

    ASSERT_PLAYS(game.Down(1, "MachineGun"));
    EXPECT_EQ(story, "");
    game.Down(2, {500, 1200});
    game.Move(2, {530, 1200});
    // The finger has not moved, so this must add nothing to the story.
    game.Move(2, {530, 1200});
    game.Up(1);
    // Neither the release of the finger on the gun nor a third finger may disturb the aim. The
    // second finger goes on from 530 to 520, which gives drag-10.
    game.Down(3, {200, 1300});
    game.Move(3, {250, 1300});
    game.Move(2, {520, 1200});
    // A cancelled touch has to end the drag just as a lifted finger does.
    Input::FingerCancel(2);
    game.Frame();
    EXPECT_EQ(story, "tap500 drag30 drag-10 release ");
}

TEST_F(Rig, TheIntroHandsOverAfterTheStartAndItsHelicopterLeaves) {
    Arrive(2, Format(R"("lanes": [{0}], "groups": [{1}])", kEndlessLane, kReserves));
    // Looked up before the start and kept, because the helicopter is later switched off and still
    // has to be asked about its state.
    const Object& chopper = *World::Find<Player::Chopper::ChopperHover>()->chopper;
    const auto introIsLive = [] { return VirtualCamera::Live()->Owner().Get<Player::Components::IntroCamera>(); };
    game.Wait(3);
    ASSERT_PLAYS(game.Tap("Start"));
    game.Wait(0.9f);
    EXPECT_TRUE(introIsLive());
    EXPECT_TRUE(chopper.ActiveSelf());

    game.Wait(3);
    ASSERT_FALSE(introIsLive());
    EXPECT_FALSE(chopper.ActiveSelf());
    // The positions must be equal, which they would not be with any of the blend from the intro
    // left.
    EXPECT_EQ(Eye().Position(), OwnRig().VirtualCam().Position());
}

TEST_F(Rig, TheTutorialHasNoIntro) {
    game.Start();
    ASSERT_PLAYS(game.WaitForControl("Start", 10));
    EXPECT_FALSE(World::Find<Player::Chopper::ChopperHover>());
    EXPECT_EQ(VirtualCamera::Live(), OwnRig().virtualCamera.Get());
}

TEST_F(Rig, ItCirclesADefence) {
    BeginRange(3);
    const auto bearing = [] { return OwnRig().Owner().Get<PlayerHover>()->cameraHolder->EulerAngles().y; };
    const float before = bearing();
    game.Wait(4);
    // Speed in degrees per second times 4 seconds, with the direction of 1 or -1 as the sign: at a
    // speed of 2 the bearing would change by 8 either way.
    EXPECT_NEAR(DeltaAngle(before, bearing()), 4 * Tuning().orbitSpeed * World::Find<PlayerHover>()->direction, 0.05f);
    EXPECT_NEAR(Distance(Eye().Position(), OwnRig().Owner().Position()), Tuning().radius, 0.01f);
    EXPECT_NEAR(Eye().Position().y, Tuning().height, 0.01f);
}

TEST_F(Rig, ItsWayRoundIsLeftToChanceOnlyFromTheSetLevel) {
    Settings::PlayerControllerSettings settings;
    settings.randomOrbitDirection = true;
    const auto waysAt = [&](int level) {
        SetLevel(level);
        std::set<float> ways;
        // Forty draws make it all but certain that both directions turn up where chance decides.
        // The set drops repeats and sorts, so -1 comes before 1.
        for (int draw = 0; draw < 40; ++draw) ways.insert(Player::Components::ChooseOrbitDirection(settings));
        return ways;
    };
    EXPECT_THAT(waysAt(settings.startAtLevel - 1), testing::ElementsAre(-1));
    EXPECT_THAT(waysAt(settings.startAtLevel), testing::ElementsAre(-1, 1));
}

TEST_F(Rig, ItFollowsTheFirstLivingAllyOfAColumnWithoutCirclingAndThenWatchesTheHelicopter) {
    Arrive(5, R"("mission": "Escape", "lanes": [{"path": [[0, -20], [0, 20]]}],
                 "groups": [{"unit": "RedTutorial", "at": [60, 60]}])",
           R"("view": {"at": [0, -18]})");
    // Before the start the helicopter circles, and stays in the picture, which does not turn with it.
    const auto& hover = *World::Find<Player::Chopper::ChopperHover>();
    const float heading = hover.chopper->EulerAngles().y;
    game.Wait(30);
    EXPECT_NEAR(DeltaAngle(heading, hover.chopper->EulerAngles().y), 30 * Tuning().orbitSpeed * hover.direction, 0.1f);
    EXPECT_TRUE(InPicture(hover.chopper->Position()));

    Begin();
    const auto& followed = OwnRig().Owner().Get<Player::PlayerMain>()->followTargets;
    ASSERT_GE(followed.size(), 2);
    // Held on its own before the kill, because `followed` refers to the rig's own list, which may
    // change when the first ally falls.
    const Ref<Unit> second = followed[1];
    Kill(*followed[0]);
    game.Wait(2);
    EXPECT_LT(Distance(OwnRig().Owner().Position(), second->Owner().Position() + kUp * Tuning().height), 0.5f);
    // The lane runs along z, so an eye that circled would drift sideways from the rig.
    EXPECT_NEAR(Eye().Position().x, OwnRig().Owner().Position().x, 0.01f);

    // From the moment the last ally is aboard until the helicopter has flown out, the player watches it.
    const Object& helicopter = World::Find<Soldiers::Spawner::EscapeHelicopter>()->Owner();
    // Bound by reference, so that the wait below sees the counter rise.
    const int& escapes = Count(Events::BattleEvents::onEscapeSequence);
    ASSERT_PLAYS(game.WaitUntil([&] { return escapes > 0; }));
    const Vec3 pad = helicopter.Position();
    int unseen = 0;
    ASSERT_PLAYS(game.WaitUntil(
        [&] {
            // The condition does a second job: at each check it counts the helicopter if it is out
            // of the picture.
            unseen += !InPicture(helicopter.Position());
            return !Tweens::IsTweening(helicopter);
        },
        15));
    // Without this a helicopter that never took off would pass, as its wait would end at once.
    EXPECT_GT(Distance(helicopter.Position(), pad), 50);
    EXPECT_EQ(unseen, 0);
    EXPECT_EQ(OwnRig().TargetSoldier(), &helicopter);
}

TEST_F(Rig, AtNightExactlyOneSearchLightShinesBeforeAndAfterALock) {
    Arrive(5, Format(R"("mission": "Night", "lanes": [{0}],
                        "groups": [{1}, {{"unit": "RedTutorial", "at": [0, 10]}}, {{"unit": "RedTutorial", "at": [9, 30]}}])",
                     kEndlessLane, kReserves));
    Begin();
    const auto shining = [] {
        std::vector<const Object*> cameras;
        for (const Light* light : World::FindAll<Light>()) {
            if (light->type == LightType::Spot && light->Enabled() && light->intensity > 0) {
                // The light hangs directly under its camera, so the parent tells which camera is
                // shining.
                cameras.push_back(light->Owner().Parent());
            }
        }
        return cameras;
    };
    EXPECT_THAT(shining(), testing::ElementsAre(&OwnRig().VirtualCam()));
    game.Tap(OnScreen(*Playtest::Enemies().front()));
    game.Wait(1);
    EXPECT_NE(&LiveRig(), &OwnRig());
    // The lamp has to change over with the picture: lit on the enemy camera, dark on the player's
    // own.
    EXPECT_THAT(shining(), testing::ElementsAre(&LiveRig().VirtualCam()));
}

}  // namespace
}  // namespace Testing
