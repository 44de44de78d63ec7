/*
 * Checks what the physics queries find and which contacts listeners hear of, for spheres, capsules
 * and boxes that stand still, turn, move or fly fast. Place puts one collider in the world, Strew
 * scatters many from a seeded stream, and ContactLog turns trigger callbacks into strings that can
 * be compared in order. Queries are asked directly and answer at once, while contacts are
 * delivered as frames run, so those tests call Frames before they read a log. Two tests take the
 * volumes' own Touches as the measure and demand the same colliders in the same order.
 */
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

// Notes each contact as "+name" or "-name".
struct ContactLog : Component, TriggerListener {
    std::vector<std::string> events;
    // Runs inside the callback, so a test can destroy, disable or deactivate things while contacts
    // are still being delivered.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        // The name is noted before onEnter runs, since onEnter may destroy the other object.
        events.push_back("+" + other.Owner().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { events.push_back("-" + other.Owner().name); }

    // Empties the log as it returns it, so each expectation covers only what happened since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

template <class Shape, class... Args>
Shape& Place(std::string name, Vec3 position, Args... args) {
    Object& object = World::CreateObject(std::move(name));
    object.SetPosition(position);
    return object.Add<Shape>(args...);
}

// Boxes, capsules and spheres strewn at random, many of them turned and stretched, and so close together that many
// touches are near misses.
std::vector<Collider*> Strew(int count, RandomStream& random) {
    std::vector<Collider*> strewn;
    for (int i = 0; i < count; ++i) {
        // The name is the index, which lets a log of names be compared with the order of creation.
        Object& object = World::CreateObject(std::to_string(i));
        object.SetPosition(random.InsideUnitSphere() * 12.0f);
        object.SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        object.SetLocalScale({random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f)});
        const Vec3 size{random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f)};
        switch (i % 3) {
            case 0: strewn.push_back(&object.Add<BoxCollider>(size)); break;
            // The height is the diameter size.x plus size.y, so it always exceeds the diameter and
            // a straight middle part remains.
            case 1: strewn.push_back(&object.Add<CapsuleCollider>(size.x / 2, size.y + size.x)); break;
            case 2: strewn.push_back(&object.Add<SphereCollider>(size.x / 2)); break;
        }
        strewn.back()->SetTrigger(random.Chance(0.5f));
    }
    return strewn;
}

using Queries = Testing::EngineTest;
using TriggerEvents = Testing::EngineTest;
using Sweeps = Testing::EngineTest;

TEST_F(Queries, ARayFindsTheSurfaceOfEachShape) {
    Place<SphereCollider>("sphere", {0, 0, 10}, 2.0f);
    Place<CapsuleCollider>("capsule", {10, 0, 10}, 0.5f, 4.0f);
    // Doubled in size and turned by 45 degrees, the box points an edge at the ray's side, at z =
    // 10 - sqrt(2). Half a unit to the side, the slanted face lies half a unit further back, hence
    // 10.5 - sqrt(2), about 9.09.
    Object& box = Place<BoxCollider>("box", {20, 0, 10}, kOne).Owner();
    box.SetEulerAngles({0, 45, 0});
    box.SetLocalScale(Vec3(2));
    // The ground's top is at y = -10. The last ray sinks 1 for each 60 forward, so it lands at z =
    // 600, which checks long, shallow rays.
    Place<BoxCollider>("ground", {0, -11, 0}, Vec3(2000, 2, 2000));

    const struct {
        Ray ray;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        {{{0, 0, 0}, kForward}, {0, 0, 8}, -kForward},
        {{{10, 1.4f, 0}, kForward}, {10, 1.4f, 9.5f}, -kForward},
        {{{10, 9, 10}, -kUp}, {10, 2, 10}, kUp},
        {{{20.5f, 0, 0}, kForward}, {20.5f, 0, 10.5f - std::sqrt(2.0f)}, Normalized(Vec3(1, 0, -1))},
        {{{50, 0, 0}, Normalized(Vec3(0, -1, 60))}, {50, -10, 600}, kUp},
    };
    for (const auto& [ray, point, normal] : cases) {
        const auto hit = Physics::Raycast(ray, 1000);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(point, 0.04f));
        EXPECT_THAT(hit->normal, IsNear(normal, 0.01f));
    }
    EXPECT_FALSE(Physics::Raycast({{1.5f, 1.5f, 0}, kForward}, 1000)) << "inside the sphere's box, past the sphere";
    EXPECT_FALSE(Physics::Raycast({kZero, kForward}, 7.9f));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, kForward}, 1000)) << "starts inside";
    // The segment starts at the sphere's centre and ends inside it, yet it counts as blocked,
    // unlike the ray above that starts inside.
    EXPECT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 11}));
    EXPECT_FALSE(Physics::Linecast(kZero, {0, 0, 7}));
}

TEST_F(Queries, SeeObjectsAsTheyStandNowEvenWhilePaused) {
    // Time stands still and no frame runs before the first queries, so they must look at the
    // objects themselves and not at the state of the last step.
    Time::SetScale(0);
    Object& parent = World::CreateObject("parent");
    auto& near = parent.AddChild("near", {0, 0, 5}).Add<SphereCollider>(1.0f);
    auto& far = Place<SphereCollider>("far", {0, 0, 9}, 1.0f);
    far.Owner().layer = Layer{3};
    // The sensor surrounds everything and the shot lies in the ray's path, but neither may turn up
    // in a query.
    Place<SensorSphere>("sensor", kZero, 50.0f);
    Place<SweptSphere>("shot", {0, 0, 2});

    EXPECT_EQ(Physics::Raycast({}, 100)->collider, &near);
    EXPECT_EQ(Physics::Raycast({}, 100, Layer{3})->collider, &far);
    EXPECT_THAT(Physics::OverlapSphere(kZero, 20), ElementsAre(&near, &far));

    parent.SetPosition({30, 0, 0});
    EXPECT_EQ(Physics::Raycast({}, 100)->collider, &far);
    // The parent has carried the near sphere to (30, 0, 5). With radius 1 its surface begins at z
    // = 4, out of reach of a sphere of radius 3. With radius 3 it begins at z = 2.
    EXPECT_FALSE(Physics::CheckSphere({30, 0, 0}, 3));
    near.SetRadius(3);
    EXPECT_TRUE(Physics::CheckSphere({30, 0, 0}, 3));

    near.Owner().layer = Layer{3};
    Frames();
    // Results come in order of creation, not of distance: near is now some 30 units away and is
    // still listed first.
    EXPECT_THAT(Physics::OverlapSphere(kZero, 50, Layer{3}), ElementsAre(&near, &far));
    parent.SetActive(false);
    EXPECT_THAT(Physics::OverlapSphere(kZero, 50), ElementsAre(&far));
}

TEST_F(Queries, FindJustWhatATestOfEveryColliderFinds) {
    RandomStream random(7);
    const std::vector<Collider*> strewn = Strew(300, random);
    for (int i = 0; i < 200; ++i) {
        const Vec3 center = random.InsideUnitSphere() * 14.0f;
        const float radius = random.Range(0.0f, 6.0f);
        std::vector<Collider*> touched;
        // Asking each collider in turn is slow but plain, and gives the answer that the query must
        // match, order included. The radius can come close to 0, so near-points are covered too.
        std::ranges::copy_if(strewn, std::back_inserter(touched),
                             [&](const Collider* collider) { return collider->WorldVolume().Touches(center, radius); });
        ASSERT_EQ(Physics::OverlapSphere(center, radius), touched) << "round " << i;
        ASSERT_EQ(Physics::CheckSphere(center, radius), !touched.empty()) << "round " << i;
    }
}

TEST_F(TriggerEvents, ReachBothObjectsOnceAndFollowTheSwitches) {
    auto& zone = Place<BoxCollider>("zone", kZero, Vec3(10, 2, 2));
    zone.SetTrigger(true);
    // The turned zone runs from (-x, +z) to (+x, -z). The point (3, 0, 3) lies inside its
    // axis-aligned bounds, which reach 4.24 each way, but 4.24 from its long axis, so nothing may
    // be heard there. The point (3, 0, -3) is inside.
    zone.Owner().SetEulerAngles({0, 45, 0});
    auto& walker = Place<CapsuleCollider>("walker", {3, 0, 3}, 0.5f, 2.0f);
    auto& zoneLog = zone.Owner().Add<ContactLog>();
    auto& walkerLog = walker.Owner().Add<ContactLog>();
    Frames();
    EXPECT_THAT(zoneLog.Take(), IsEmpty());

    walker.Owner().SetPosition({3, 0, -3});
    Frames(3);
    walker.Owner().SetPosition({3, 0, 3});
    Frames(3);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("+walker", "-walker"));
    EXPECT_THAT(walkerLog.Take(), ElementsAre("+zone", "-zone"));

    walker.Owner().SetPosition(kZero);
    Frames();
    // Switching the collider off and on between two frames makes it enter afresh, without an exit
    // in between. Destroying the walker gives no exit either, so the log holds two entries and
    // nothing else.
    walker.SetEnabled(false);
    walker.SetEnabled(true);
    Frames();
    walker.Owner().Destroy();
    Frames(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("+walker", "+walker"));
}

TEST_F(TriggerEvents, ASensorHearsOnlyOfItsTagsAndLayersAndIsNeverNoticed) {
    Physics::IgnoreCollisions(Layer{2}, Layer{0});
    auto& sensor = Place<SensorSphere>("sensor", kZero, 10.0f, std::vector<std::string>{"Foe"});
    auto& heard = sensor.Owner().Add<ContactLog>();
    // Each of these fails one test: the friend lacks the tag, and the ghost has it but stands on
    // the layer whose contacts with layer 0 are ignored.
    Place<SphereCollider>("friend", kZero);
    Object& ghost = Place<SphereCollider>("ghost", kZero).Owner();
    ghost.tag = "Foe";
    ghost.layer = Layer{2};
    // The wall is 1 deep, so its near face is at z = 10.5, just outside the sensor's 10. Turned by
    // 90 degrees it reaches in to z = 7, which radius 10 covers and radius 5 does not.
    Object& wall = Place<BoxCollider>("wall", {0, 0, 11}, Vec3(8, 1, 1)).Owner();
    wall.tag = "Foe";
    auto& wallLog = wall.Add<ContactLog>();
    Frames();
    EXPECT_THAT(heard.Take(), IsEmpty());

    wall.SetEulerAngles({0, 90, 0});
    Frames(2);
    sensor.SetRadius(5);
    Frames(2);
    EXPECT_THAT(heard.Take(), ElementsAre("+wall", "-wall"));
    EXPECT_THAT(wallLog.Take(), IsEmpty());
}

TEST_F(TriggerEvents, InACrowdEverySensorHearsOfEveryBodyWithinFourFrames) {
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 1001; ++i) logs.push_back(&Place<SensorSphere>("", kZero, 50.0f).Owner().Add<ContactLog>());
    for (int i = 0; i < 70; ++i) Place<SphereCollider>("", {static_cast<float>(i), 0, 0}, 0.4f);
    // Sphere i begins at i - 0.4, so 0 to 50 touch the sensors' radius of 50 and 51 does not.
    // Exactly 51 events also means that no sensor is told of a sphere twice while the work is
    // spread over frames.
    Frames(4);
    for (const ContactLog* heard : logs) ASSERT_EQ(heard->events.size(), 51u);
}

TEST_F(TriggerEvents, ATurnedZoneHearsOfJustWhatTouchesIt) {
    RandomStream random(11);
    const std::vector<Collider*> strewn = Strew(300, random);
    for (int round = 0; round < 20; ++round) {
        Object& zone = World::CreateObject("zone");
        zone.SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        zone.SetPosition(random.InsideUnitSphere() * 6.0f);
        // Long, thin shapes at odd angles have bounds far larger than themselves, so many strewn
        // colliders fall within the bounds without touching the zone.
        Collider& trigger = round % 2 == 0 ? static_cast<Collider&>(zone.Add<BoxCollider>(Vec3(30, 0.5f, 3)))
                                           : zone.Add<CapsuleCollider>(random.Range(0.1f, 2.0f), 30.0f);
        trigger.SetTrigger(true);
        auto& heard = zone.Add<ContactLog>();
        Frames();

        std::vector<std::string> touching;
        for (const Collider* collider : strewn) {
            if (!trigger.WorldVolume().Touches(collider->WorldVolume())) continue;
            touching.push_back("+" + collider->Owner().name);
        }
        ASSERT_EQ(heard.Take(), touching) << "round " << round;
        zone.Destroy();
        // Lets the destroyed zone leave the world before the next round's one is added.
        Frames();
    }
}

TEST_F(TriggerEvents, AListenerMayEndEitherSide) {
    auto& mine = Place<SphereCollider>("mine", kZero);
    mine.SetTrigger(true);
    auto& heard = mine.Owner().Add<ContactLog>();
    // Ends both sides at the first contact. The second sphere touches as well, but a deactivated
    // listener must not hear of it. It is then the only body left.
    heard.onEnter = [&](Collider& other) {
        other.Owner().Destroy();
        mine.Owner().SetActive(false);
    };
    Place<SphereCollider>("first", kZero);
    Place<SphereCollider>("second", kZero);
    Frames(2);
    EXPECT_THAT(heard.Take(), ElementsAre("+first"));
    EXPECT_EQ(Physics::BodyCount(), 1);
}

TEST_F(Sweeps, AFastShotMeetsThinTargetsInOrderAndStaysWhereItIsStopped) {
    constexpr float kSpeed = 300;
    Place<BoxCollider>("behind", {0, 0, 42}, Vec3(2, 2, 0.02f));
    // The wall's face is at z = 40.99, so a shot of radius 0.1 must stop at 40.89. The hedge ends
    // at 40.5, just before it, and the log still holds no exit from it.
    auto& wallLog = Place<BoxCollider>("wall", {0, 0, 41}, Vec3(2, 2, 0.02f)).Owner().Add<ContactLog>();
    Place<BoxCollider>("hedge", {0, 0, 30}, Vec3(2, 2, 21)).SetTrigger(true);

    // At these steps the shot moves 15 or 5 units a frame. Either way its last move goes to z =
    // 45, past both thin boxes, so only a sweep can find the wall and only the right order keeps
    // "behind" out of the log.
    for (const float step : {1 / 20.0f, 1 / 60.0f}) {
        // The first round's shot is still at the origin when the second starts there, and the new
        // one must not report it.
        auto& shot = Place<SweptSphere>("shot", kZero, 0.1f);
        auto& heard = shot.Owner().Add<ContactLog>();
        heard.onEnter = [&](Collider& other) { shot.SetEnabled(other.Owner().name != "wall"); };
        for (int frame = 0; frame < 20 && shot.Enabled(); ++frame) {
            shot.Owner().SetPosition(shot.Owner().Position() + kForward * (kSpeed * step));
            Frames(1, step);
        }
        EXPECT_THAT(heard.Take(), ElementsAre("+hedge", "+wall"));
        EXPECT_THAT(wallLog.Take(), ElementsAre("+shot"));
        EXPECT_THAT(shot.Owner().Position(), IsNear(Vec3(0, 0, 40.89f), 0.005f));

        shot.Owner().SetPosition(kZero);
        shot.SetEnabled(true);
        Frames();
        EXPECT_THAT(heard.Take(), IsEmpty()) << "the way back to the muzzle is not swept";
    }
}

}  // namespace
}  // namespace Engine
