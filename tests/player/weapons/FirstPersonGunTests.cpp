/*
 * Plays the GunRange scene and works the mounted gun through simulated touches, the space key and
 * direct calls. Nudge leaves a finger resting off its starting point, which keeps the gun turning
 * until the finger is lifted. The turn is read from two parts, yaw from the base and pitch from
 * the body, and shots are counted through the input event.
 */
#include "core/events/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "player/weapons/FirstPersonMachineGun.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using Player::Weapons::BulletShell;
using Player::Weapons::FirstPersonMachineGun;

class FirstPersonGunTest : public Testing::GameTest {
protected:
    static constexpr Vec2 kThumb{500, 1000};

    void SetUp() override {
        game.Start();
        ASSERT_PLAYS(game.OpenScene("GunRange"));
        game.Wait(0.5f);
        gun = World::Find<FirstPersonMachineGun>();
    }

    // One movement, after which the finger rests.
    void Nudge(Vec2 pixels) {
        game.Down(1, kThumb);
        game.Move(1, kThumb + pixels);
    }

    // DeltaAngle gives a signed angle, so a turn to the left reads as -80 and not as 280.
    float Yaw() const { return DeltaAngle(0, gun->partBase->LocalEulerAngles().y); }
    float Pitch() const { return DeltaAngle(0, gun->partBody->LocalEulerAngles().x); }

    Ref<FirstPersonMachineGun> gun;
    int shots = 0;
    Connection counting = Events::InputEvents::onStartShoot.Connect([this] { ++shots; });
};

TEST_F(FirstPersonGunTest, ARestingFingerKeepsItTurningAndLiftingStopsItAtOnce) {
    Nudge({10, 0});
    game.Wait(1);
    // Measuring starts after one second of turning, so the 30 degrees are the steady rate for a
    // drag of 10 pixels.
    const float before = Yaw();
    game.Wait(1);
    EXPECT_NEAR(Yaw() - before, 30, 0.1f);

    game.Up(1);
    const float lifted = Yaw();
    game.Wait(1);
    EXPECT_EQ(Yaw(), lifted);
    EXPECT_EQ(shots, 0);
}

TEST_F(FirstPersonGunTest, TheAimAndTheCameraStopAtTheLimits) {
    // Each pair is a drag and the limits it runs into, as yaw and pitch. A positive vertical drag
    // ends at the lower pitch, -20.
    for (const auto& [drag, limit] : {std::pair<Vec2, Vec2>{{200, 200}, {80, -20}}, {{-200, -200}, {-80, 80}}}) {
        Nudge(drag);
        game.Wait(3);
        game.Up(1);
        EXPECT_NEAR(Yaw(), limit.x, 0.1f);
        EXPECT_NEAR(Pitch(), limit.y, 0.1f);
        EXPECT_LT(Angle(gun->cameraTransform->LocalRotation(), Euler(limit.y, limit.x, 0)), 0.2f);
    }
}

TEST_F(FirstPersonGunTest, SpaceFiresEveryFrameButOnlyAfterAClickHasStartedTheLevel) {
    const auto shotsInABurst = [this] {
        shots = 0;
        Input::SetKey(Key::Space, true);
        game.Wait(1);
        Input::SetKey(Key::Space, false);
        game.Wait(1);
        return shots;
    };
    EXPECT_EQ(shotsInABurst(), 0);
    game.Tap(kThumb);
    // One shot a frame at 60 frames a second.
    EXPECT_NEAR(shotsInABurst(), 60, 1);
}

TEST_F(FirstPersonGunTest, ShellsComeFromThePoolAtTheirOwnPaceHoweverTheTriggerIsWorked) {
    gun->Shoot();
    gun->StopShoot();
    gun->Shoot();
    game.Wait(6);
    // The number of live shells is their lifetime of about 1.5 seconds divided by the interval
    // between them. A second trigger pull that started a second stream would double it.
    EXPECT_NEAR(World::FindAll<BulletShell>().size(), 1.5f / gun->bulletShellInterval, 2.5);

    gun->SetEnabled(false);
    shots = 0;
    game.Wait(2);
    gun->SetEnabled(true);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(World::FindAll<BulletShell>().empty());
    // Disabling the gun must bring the pool back to its initial size, with neither lost nor
    // surplus shells.
    EXPECT_EQ(std::ssize(gun->shellHolder->Children()), gun->initialShellCount);
}

}  // namespace
