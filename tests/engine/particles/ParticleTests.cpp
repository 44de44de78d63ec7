/*
 * Emitters and trails are run for set times, and the tests count the live particles or measure
 * what the draw list would show. Effect makes a system that stays idle until Play, and DrawnBounds
 * builds a fresh draw list and encloses its stamps. Everything on the list counts towards those
 * bounds, so a test must clear one effect before it measures the next.
 */
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleTest : public Testing::EngineTest {
protected:
    // The camera looks from z -60 towards the origin, where the effects are made.
    ParticleTest() { World::SpawnRoot().AddChild("Eye", {0, 0, -60}).Add<Camera>(); }

    static ParticleSystem& Effect(const Emitter& emitter, Object& parent = World::SpawnRoot()) {
        auto& system = parent.AddChild("Effect").Add<ParticleSystem>();
        system.emitters = {emitter};
        return system;
    }

    // Starts from the first corner so that the origin is not drawn in by mistake. With nothing
    // drawn, at(0) throws and the test fails.
    static Bounds DrawnBounds() {
        const std::vector<StampVertex>& corners = BuildDrawList().stamps;
        Bounds bounds{corners.at(0).position, corners.at(0).position};
        for (const StampVertex& corner : corners) bounds = bounds.Including(corner.position);
        return bounds;
    }
};

TEST_F(ParticleTest, ReleasesTheSameNumberAtAnyFrameRateAndThenRunsOut) {
    for (const float step : {1.0f / 15, 1.0f / 120}) {
        ParticleSystem& system = Effect({.burst = 5, .rate = 20, .delay = 0.5f, .life = {2}});
        system.Play();
        // Still within the delay of 0.5 s, which holds back the burst as well.
        Wait(0.4f, step);
        EXPECT_EQ(system.ParticleCount(), 0);
        Wait(1, step);
        // Ten more at 20 a second are half a second's worth, so release has ended by 1.4 s. With a
        // life of 2 s the last of them are gone by 3.4 s, and the system stops by itself.
        EXPECT_EQ(system.ParticleCount(), 5 + 10);
        Wait(2, step);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndDeactivationClears) {
    // A life of 9 s outlasts the test, so each count is the number released so far.
    ParticleSystem& parent = Effect({.burst = 1, .life = {9}});
    ParticleSystem& child = Effect({.burst = 1, .life = {9}}, parent.Owner());
    // The child bursts again on each pass, three times in 2.5 s, and the further 2 s show that the
    // parent's Stop has reached it.
    child.loop = true;
    parent.Play();
    Wait(2.5f);
    parent.Stop();
    Wait(2);
    EXPECT_EQ(parent.ParticleCount(), 1);
    EXPECT_EQ(child.ParticleCount(), 3);

    // Switching off ends the child's effect too, and switching on does not start it again.
    parent.Owner().SetActive(false);
    parent.Owner().SetActive(true);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleTest, OnlyRealTimeSystemsRunWhilePausedAndNoneTakesGameplayRandomness) {
    ParticleSystem& smoke = Effect({.rate = 10, .speed = {1, 5}});
    ParticleSystem& confetti = Effect({.rate = 10, .speed = {1, 5}});
    confetti.realTime = true;
    // A copy taken before the effects run. The random speeds make them draw numbers, and if those
    // came from the shared stream, its next value would differ from the copy's.
    RandomStream untouched = Random();
    Time::SetScale(0);
    smoke.Play();
    confetti.Play();
    Wait(0.45f);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    // At 10 a second the releases fall at 0, 0.1, 0.2, 0.3 and 0.4 s.
    EXPECT_EQ(confetti.ParticleCount(), 5);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticleTest, ParticlesStayBehindUnlessTheyFollow) {
    for (const bool follow : {false, true}) {
        ParticleSystem& system = Effect({.burst = 1, .follow = follow});
        system.Play();
        Frames();
        // No frame runs between the move and the drawing, so a following particle must take its
        // owner's place when it is drawn.
        system.Owner().SetPosition({10, 0, 0});
        EXPECT_NEAR(DrawnBounds().Center().x, follow ? 10 : 0, 0.2f);
        system.Clear();
    }
}

TEST_F(ParticleTest, ATrailCoversItsTimeAndForgetsItsLastFlight) {
    Object& bullet = World::CreateObject("Bullet");
    auto& trail = bullet.Add<Trail>();
    trail.time = 0.25f;
    for (int frame = 1; frame <= 10; ++frame) {
        bullet.SetPosition(Vec3(frame, 0, 0));
        Frames(1, 0.1f);
    }
    // The bullet covers 1 per 0.1 s, so 0.25 s of trail is 2.5 long and runs from 7.5 to 10.
    EXPECT_NEAR(DrawnBounds().min.x, 7.5f, 0.01f);
    EXPECT_NEAR(DrawnBounds().max.x, 10 + trail.startWidth / 2, 0.01f) << "its head is round";

    // If the old points were kept, the jump from 10 back to 0 would draw a streak across the
    // scene.
    bullet.SetActive(false);
    bullet.SetActive(true);
    bullet.SetPosition(kZero);
    Frames();
    EXPECT_TRUE(BuildDrawList().stamps.empty());
}

}  // namespace
}  // namespace Engine
