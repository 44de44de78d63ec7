/*
 * Runs scenes, objects, transforms, child lists, angles and a pool through short scripts and
 * checks what is left after a few frames. Diarist components write their steps to the log, so its
 * entries show the order in which the engine ran them. Meddler components call back into the test
 * from inside a step, to change objects while the engine is still at work on them.
 */
#include "engine/base/Format.h"
#include "engine/scene/ObjectPool.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

// Writes each step of its life to the log.
class Diarist : public Component {
    void Note(const char* step) const { Log::Info(Format("{0} {1}", Owner().name, step)); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public Testing::EngineTest {
protected:
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, ACopyIsCreatedWholeThenEnabledAndInactivePartsWait) {
    const Template family("a", [](Object& root) {
        root.Add<Diarist>();
        root.AddChild("b").Add<Diarist>();
        Object& sleeper = root.AddChild("c");
        sleeper.Add<Diarist>();
        // The Diarist of an inactive object is copied but gets no steps yet, and the search in the
        // copy passes over it, finding two of three.
        sleeper.SetActive(false);
    });
    EXPECT_TRUE(family.Prototype().Get<Diarist>());
    EXPECT_THAT(TakeLog(), IsEmpty());

    Object& copy = Instantiate(family);
    EXPECT_THAT(TakeLog(), ElementsAre("a create", "b create", "a enable", "b enable"));
    EXPECT_EQ(copy.GetAllInChildren<Diarist>().size(), 2u);

    Time::SetScale(0);
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("a start", "b start", "a update", "b update"));

    // Activation catches up on create and enable, but start waits for a frame in which the object
    // is active. The copy is switched off before that, so "c start" comes after the reactivation,
    // while "a" and "b" do not start again.
    copy.FindChild("c")->SetActive(true);
    copy.SetActive(false);
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("c create", "c enable", "a disable", "b disable", "c disable"));

    copy.SetActive(true);
    TakeLog();
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("c start", "a update", "b update", "c update"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    const Ref<Object> object = World::CreateObject("a");
    const Ref<Diarist> diarist = object->Add<Diarist>();
    const Ref<Diarist> twin = diarist;
    object->Destroy();
    // The repeated call adds nothing: the log has one disable and one destroy, after a last start
    // and update.
    object->Destroy();
    EXPECT_TRUE(diarist);

    Frames();
    EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "a update", "a disable", "a destroy"));

    const Ref<Diarist> successor = World::CreateObject("b").Add<Diarist>();  // reuses the slots
    EXPECT_FALSE(object);
    EXPECT_FALSE(diarist);
    // Refs to the same ended component stay equal when empty, but differ from one to its successor
    // in the reused slot.
    EXPECT_TRUE(diarist == twin);
    EXPECT_FALSE(diarist == successor);
}

TEST_F(SceneTest, ScenesLoadOnLaterFramesHoldBackAndSparePersistentObjects) {
    World::RegisterScene("First", [](Object& root) { root.AddChild("keeper").AddChild("kept"); });
    World::RegisterScene("Second", [](Object& root) { root.AddChild("second"); });
    World::RegisterScene("Level", [](Object&) {});
    Time::SetScale(0);

    EXPECT_FALSE(World::LoadScene("First", LoadMode::Single)->IsDone());
    Frames();
    World::FindObject("keeper")->Persist();
    const Ref<Object> stray = World::CreateObject("stray");

    const auto load = World::LoadScene("Second", LoadMode::Single);
    load->AllowActivation(false);
    Frames(3);
    // A load that is held back stops at 0.9 and leaves the old scene loaded.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(World::LoadedScenes(), ElementsAre("First"));

    load->AllowActivation(true);
    // Requested after "Second", so it activates after it in the same frame and is not unloaded by
    // that Single load.
    World::LoadScene("Level", LoadMode::Additive);
    Frames();
    EXPECT_THAT(World::LoadedScenes(), ElementsAre("Second", "Level"));
    EXPECT_TRUE(World::FindObject("kept"));
    EXPECT_FALSE(stray);
    EXPECT_EQ(World::CreateObject("spawned").SceneName(), "Level");

    // An unregistered name ends the load with one logged error and, despite Single mode, unloads
    // nothing.
    const auto unknown = World::LoadScene("Nowhere", LoadMode::Single);
    Frames();
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(World::IsLoaded("Second"));
}

TEST_F(SceneTest, TransformsComposeAndSurviveAChangeOfParent) {
    Object& parent = World::CreateObject("parent");
    Object& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(kForward, 1e-5f));

    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(kOne * 2.0f);
    // Scale comes first, then rotation, then position: (0, 0, 1) grows to (0, 0, 2), a yaw of 90
    // turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));

    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(kOne * 2.0f, 1e-5f));
}

// The first few children are kept inside the parent and the rest elsewhere: the order must hold across that line.
TEST_F(SceneTest, ChildrenKeepTheirOrderAsTheyComeGoAndMove) {
    Object& parent = World::CreateObject("parent");
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) parent.AddChild(name);
    const auto names = [&] {
        std::string all;
        for (const Object* child : parent.Children()) all += child->name;
        return all;
    };
    ASSERT_EQ(names(), "abcdef");

    parent.FindChild("f")->SetSiblingIndex(0);
    // An index past the end means the last place, so "fabcde" becomes "fbcdea".
    parent.FindChild("a")->SetSiblingIndex(99);
    EXPECT_EQ(names(), "fbcdea");
    EXPECT_EQ(parent.FindChild("d")->SiblingIndex(), 3);

    Object& elsewhere = World::CreateObject("elsewhere");
    parent.FindChild("c")->SetParent(&elsewhere);
    parent.FindChild("b")->Destroy();
    Frames();
    EXPECT_EQ(names(), "fdea");
    EXPECT_EQ(elsewhere.Children().front()->name, "c");
}

TEST_F(SceneTest, EulerAnglesComeBackAsTheyWereSet) {
    EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0) << "positive pitch looks down";
    // Angles must come back between 0 and 360, so -10 would not do for 350. At a pitch of 90, yaw
    // and roll turn about the same axis and cannot be told apart; the whole turn is expected as
    // yaw, with roll 0.
    for (const Vec3 angles : {Vec3(0, 0, 0), Vec3(30, 200, 10), Vec3(350, 359, 181), Vec3(90, 45, 0)}) {
        EXPECT_THAT(ToEuler(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST_F(SceneTest, APoolReusesItemsAndNeverHandsOneOutTwice) {
    ObjectPool<Diarist> pool(
        {.create = []() -> Diarist& { return World::CreateObject("item").Add<Diarist>(); }, .maxSize = 1});
    const Ref<Diarist> first = pool.Take();
    const Ref<Diarist> surplus = pool.Take();
    pool.Release(*first);
    // The pool is already full with this one item, yet the repeated release must neither destroy
    // it nor store it twice.
    pool.Release(*first);
    pool.Release(*surplus);
    Frames();

    EXPECT_FALSE(surplus);
    EXPECT_EQ(&pool.Take(), first.Get());
    EXPECT_NE(&pool.Take(), first.Get());
}

// Does what the test says in the steps of its life.
class Meddler : public Component {
public:
    Callback onCreate = [] {};
    Callback onDisable = [] {};
    Callback onDestroy = [] {};

    static Routine WaitForEver() {
        while (true) co_await NextFrame();
    }

private:
    void OnCreate() override { onCreate(); }
    void OnDisable() override { onDisable(); }
    void OnDestroy() override { onDestroy(); }
};

TEST_F(SceneTest, EnablingWhatIsEnabledDoesNotBringItsEnableStepForward) {
    Assemble("a", [](Object& root) {
        root.Add<Diarist>();
        // Setting the callback after Add works because Assemble holds the create steps back until
        // the builder is done. Enabling the Diarist here must not put "a enable" ahead of "b
        // create".
        root.Add<Meddler>().onCreate = [&root] { root.Get<Diarist>()->SetEnabled(true); };
        root.AddChild("b").Add<Diarist>();
    });
    EXPECT_THAT(log, ElementsAre("a create", "b create", "a enable", "b enable"));
}

TEST_F(SceneTest, ADeactivationThatIsUndoneHalfWayLeavesTheRestRunning) {
    Object& object = World::CreateObject("a");
    // Meddler was added first, so its disable step comes before the Diarist's. Once it reactivates
    // the object, the rest of the deactivation must be dropped, leaving the Diarist and its
    // routine running.
    object.Add<Meddler>().onDisable = [&object] { object.SetActive(true); };
    const RoutineHandle routine = object.Add<Diarist>().Run(Meddler::WaitForEver());
    TakeLog();

    object.SetActive(false);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(routine.IsActive());
}

TEST_F(SceneTest, ADestroyStepMayMoveObjectsIntoAndOutOfWhatIsEnding) {
    Object& doomed = World::CreateObject("doomed");
    const Ref<Object> saved = doomed.AddChild("saved").Add<Diarist>().Owner();
    const Ref<Object> dragged = World::CreateObject("dragged").Add<Diarist>().Owner();
    // By the time this runs, "saved" has been disabled along with its parent. Moving out earns it
    // a new enable step, while "dragged" is disabled and destroyed with the parent it has just
    // joined.
    doomed.Add<Meddler>().onDestroy = [&] {
        saved->SetParent(nullptr);
        dragged->SetParent(&doomed);
    };
    Frames();
    doomed.Destroy();
    TakeLog();

    Frames();
    EXPECT_THAT(log, ElementsAre("saved update", "dragged update", "saved disable", "saved enable", "dragged disable",
                                 "dragged destroy"));
    EXPECT_TRUE(saved);
    EXPECT_FALSE(dragged);
}

}  // namespace
}  // namespace Engine
