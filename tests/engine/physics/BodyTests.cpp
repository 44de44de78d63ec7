/*
 * Drops, blasts and breaks simple bodies in a world whose ground has its top at y = 0, and checks
 * where they end up. The fixture lays that ground before each test, and its helpers add crates,
 * destructible huts and single blasts. Most tests build a scene, let simulated time pass with Wait
 * or Frames, and then compare positions and body counts. The expected numbers follow from the
 * collider sizes, so a change to a helper moves them too.
 */
#include "engine/base/Time.h"
#include "engine/physics/Destruction.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class Bodies : public Testing::EngineTest {
protected:
    Bodies() { World::CreateObject("ground").Add<BoxCollider>(Vec3(200, 4, 200), Vec3(0, -2, 0)); }

    static Rigidbody& AddCrate(Vec3 position) {
        Object& crate = World::CreateObject("crate");
        crate.SetPosition(position);
        // The box sits half a unit above the origin, so the crate's position is that of its
        // underside: at rest on the ground it reads y = 0, not 0.5.
        crate.Add<BoxCollider>(kOne, Vec3(0, 0.5f, 0));
        return crate.Add<Rigidbody>();
    }

    static Object& AddHut(Vec3 position, float strength) {
        return Assemble("hut", [&](Object& hut) {
            hut.SetPosition(position);
            hut.Add<Structure>().settings.strength = strength;
            hut.Add<Debris>().settings.effect = Template("dust", [](Object&) {});
            auto& shatter = hut.Add<Shatter>();
            shatter.intact = hut.AddChild("intact");
            // The unit blocks are centred at 0.5, 1.5, 2.5 and 3.5, so they stack without gaps and
            // the last child added is the top one.
            for (int storey = 0; storey < 4; ++storey) shatter.Cut("block", {0, 0.5f + storey, 0}, kOne);
        });
    }

    static void BlastAt(Vec3 position) {
        Object& object = World::CreateObject("blast");
        object.SetPosition(position);
        object.Add<Blast>().Explode();
    }
};

TEST_F(Bodies, FallRestSleepAndWakeWhenTheirSupportGoes) {
    // Centred at 2.5 and 1 high, the shelf has its top at y = 3, where the crate must come to
    // rest. The trigger zone above it spans 3.5 to 4.5 and must not hold the crate up.
    auto& shelf = World::CreateObject("shelf").Add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, 2.5f, 0));
    World::CreateObject("zone").Add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, 4, 0)).SetTrigger(true);
    const Object& crate = AddCrate({0, 6, 0}).Owner();

    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(crate.Position().y, 6);
    Time::SetScale(1);
    Wait(2, 1 / 15.0f);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(0, 3, 0), 0.1f));
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    shelf.SetEnabled(false);
    Wait(2);
    EXPECT_THAT(crate.Position(), IsNear(kZero, 0.2f));
}

TEST_F(Bodies, ObeyTheGameAndTheLayerMatrix) {
    Rigidbody& held = AddCrate({0, 5, 0});
    held.SetKinematic(true);
    // A kinematic body must ignore the force, now and later: the position is compared exactly
    // after four seconds.
    held.AddForce(kUp * 500.0f);
    Physics::IgnoreCollisions(Layer{1}, Layer{0});
    Object& ghost = AddCrate({9, 1, 0}).Owner();
    ghost.layer = Layer{1};
    Wait(4);
    EXPECT_EQ(held.Owner().Position(), Vec3(0, 5, 0));
    EXPECT_LT(ghost.Position().y, -10);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0) << "nothing falls for ever";

    held.SetKinematic(false);
    Wait(2);
    // The crate has had time to settle by now, so moving it through its object must also set it
    // falling again.
    held.Owner().SetPosition({20, 3, 0});
    Wait(2);
    EXPECT_THAT(held.Owner().Position(), IsNear(Vec3(20, 0, 0), 0.2f));
}

TEST_F(Bodies, AnExplosionFallsOffToItsRadiusAndLifts) {
    // The crate's centre is at x = 3 and its near face at 2.5. With radius 0 nothing is lost over
    // distance and the speed is 5. With radius 5 the push falls to 1 - 2.5 / 5, so 2.5, measured
    // to the face. Radius 2 does not reach it. An upward of 4 lowers the source by 4, which turns
    // the push along (3, 4) / 5.
    const struct {
        float radius;
        float upward;
        Vec3 velocity;
    } cases[] = {{0, 0, {5, 0, 0}}, {5, 0, {2.5f, 0, 0}}, {2, 0, kZero}, {0, 4, {3, 4, 0}}};
    for (const auto& [radius, upward, velocity] : cases) {
        Rigidbody& crate = AddCrate({3, 0, 0});
        crate.mass = 2;
        crate.AddExplosionForce(500, {0, 0.5f, 0}, radius, upward);
        EXPECT_THAT(crate.Velocity(), IsNear(velocity, 0.001f));
    }
}

// The torso comes first among the limbs, then the head, and then an arm and a leg for each side.
Object& BuildDoll(std::vector<Rigidbody*>& limbs) {
    return Assemble("doll", [&](Object& root) {
        const auto addLimb = [&](Object& parent, Vec3 pivot, Vec3 size, float down) -> Object& {
            Object& limb = parent.AddChild("limb", pivot);
            // A down of 1 hangs the box below its pivot, and -1 stands it on top, so the pivot is
            // the point where the limb joins the body.
            limb.Add<BoxCollider>(size, kUp * (size.y * down / -2));
            limbs.push_back(&limb.Add<Rigidbody>());
            // The first limb, the torso, gets no joint. Each later one is tied to it, even the
            // legs, which are its siblings in the hierarchy.
            if (limbs.size() > 1) limb.Add<Joint>().connectedBody = limbs.front();
            return limb;
        };
        Object& torso = addLimb(root, {0, 1, 0}, {0.6f, 0.7f, 0.4f}, -1);
        addLimb(torso, {0, 0.7f, 0}, Vec3(0.4f), -1);
        for (const float side : {-1.0f, 1.0f}) {
            addLimb(torso, {side * 0.4f, 0.6f, 0}, {0.2f, 0.7f, 0.2f}, 1);
            addLimb(root, {side * 0.2f, 1, 0}, {0.25f, 1, 0.25f}, 1);
        }
    });
}

TEST_F(Bodies, InACrowdOfRagdollsTheLaterOnesFallInOnePiece) {
    constexpr int kDolls = 60;
    std::vector<Rigidbody*> limbs;
    for (int i = 0; i < kDolls; ++i) {
        // Without this, front() would stay the first doll's torso and tie all the dolls together.
        // After the loop the list holds the last doll's limbs.
        limbs.clear();
        BuildDoll(limbs);
        for (Rigidbody* limb : limbs) limb->AddExplosionForce(300, {-2, 0, 0}, 0, 1);
    }
    Frames(2);
    // Sixty dolls have 360 limbs, so fewer than 180 awake bodies means that many limbs do not move
    // as bodies of their own.
    EXPECT_LT(Physics::AwakeBodyCount(), kDolls * 3);

    Wait(5);
    const Object& torso = limbs[0]->Owner();
    EXPECT_GT(torso.Position().x, 2);
    EXPECT_THAT(torso.InverseTransformPoint(limbs[2]->Owner().Position()), IsNear(Vec3(-0.4f, 0.6f, 0), 0.01f));
    EXPECT_THAT(torso.InverseTransformPoint(limbs[3]->Owner().Position()), IsNear(Vec3(-0.2f, 0, 0), 0.01f));
    EXPECT_THAT(limbs[3]->Owner().Up(), IsNear(torso.Up(), 0.01f));
}

TEST_F(Bodies, AThrownRagdollHoldsTogetherFallsAsleepAndLeavesNothing) {
    std::vector<Rigidbody*> limbs;
    Object& doll = BuildDoll(limbs);
    float force = 200;
    // The six limbs get forces from 260 to 560, so they pull at their joints unequally.
    for (Rigidbody* limb : limbs) limb->AddExplosionForce(force += 60, {-2, 0, 0}, 0, 1);
    Wait(5);

    const Object& torso = limbs[0]->Owner();
    EXPECT_GT(torso.Position().x, 3);
    EXPECT_LT(torso.Position().y, 0.7f);
    EXPECT_THAT(limbs[1]->Owner().LocalPosition(), IsNear(Vec3(0, 0.7f, 0), 0.05f));
    EXPECT_NEAR(Distance(limbs[3]->Owner().Position(), torso.Position()), 0.2f, 0.05f);
    EXPECT_LT(Angle(limbs[3]->Owner().Up(), torso.Up()), 75);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    limbs[0]->SetKinematic(true);
    Frames(2);
    doll.Destroy();
    Frames(2);
    // Only the ground is left, although one limb was kinematic when the doll went.
    EXPECT_EQ(Physics::BodyCount(), 1);
}

TEST_F(Bodies, AStructureStandsUntilWornDownThenFallsAndClearsAway) {
    Object& hut = AddHut(kZero, 2);
    const Ref<Object> top = hut.Children().back();
    // The first blast is too far off to count. The next wears the hut down by one of its two
    // points of strength, and it still stands.
    BlastAt({20, 0, 0});
    BlastAt({2, 0, 0});
    Wait(1);
    EXPECT_EQ(top->Position(), Vec3(0, 3.5f, 0));

    BlastAt({2, 0, 0});
    EXPECT_FALSE(hut.FindChild("intact")->ActiveSelf());
    EXPECT_TRUE(top->FindChild("Look")->ActiveSelf());
    EXPECT_TRUE(hut.FindChild("dust"));
    Wait(3);
    EXPECT_LT(top->Position().x, -1);
    EXPECT_LT(top->Position().y, 2);

    Wait(6);
    EXPECT_FALSE(top);
    EXPECT_EQ(Physics::BodyCount(), 1);
}

TEST_F(Bodies, TheOldestFragmentsMakeWayAtTheLimit) {
    // Two huts make eight fragments. With room for five, the three oldest go, all from the first
    // hut, which keeps one.
    World::CreateObject("manager").Add<DestructionManager>().maxFragmentAmount = 5;
    const Object& first = AddHut(kZero, 1);
    const Object& second = AddHut({30, 0, 0}, 1);
    BlastAt(first.Position());
    BlastAt(second.Position());
    Frames();
    EXPECT_EQ(DestructionManager::LooseFragmentCount(), 5);
    EXPECT_EQ(first.GetAllInChildren<Fragment>().size(), 1u);
    EXPECT_EQ(second.GetAllInChildren<Fragment>().size(), 4u);
}

}  // namespace
}  // namespace Engine
