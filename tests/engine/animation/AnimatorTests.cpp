/*
 * Small state graphs run on a figure with one arm, and the tests read back the state name, the
 * arm's pose, the hook's marks or a count of events. Figure builds the objects and the graph and
 * points the shared arm member at the newest figure, so ArmPitch speaks of that one. A test sets
 * bools and triggers first and then lets frames pass, since transitions are taken during frames.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// Writes the calls it gets into its figure's name.
class DiaryHook : public StateHook {
    void OnStateEnter(Animator& animator) override { animator.Owner().name += "<"; }
    void OnStateUpdate(Animator& animator) override { animator.Owner().name += "."; }
    void OnStateExit(Animator& animator) override { animator.Owner().name += ">"; }
};

class Animation : public EngineTest {
protected:
    // The arm sits two levels below the animator, yet clips name it simply as "Arm".
    Animator& Figure(std::vector<AnimatorState> states, const std::vector<AnimatorTransition>& transitions = {}) {
        Object& figure = Assemble("", [&](Object& root) {
            arm = root.AddChild("Torso").AddChild("Arm", kUp);
            root.Add<Animator>().graph = std::make_shared<AnimatorGraph>(states, transitions);
        });
        return *figure.Get<Animator>();
    }

    // The signed difference from 0 makes a pitch of -40 compare as -40 even where the Euler angle
    // reads 320.
    float ArmPitch() const { return DeltaAngle(0, arm->LocalEulerAngles().x); }

    Ref<Object> arm;
};

TEST_F(Animation, TriggersWaitUntilConsumedAndHooksHearEntryFramesAndExit) {
    // The transition from any state beats Idle's own to Run, though both are due at once. The Run
    // trigger therefore stays set until the figure is back in Idle.
    Animator& animator = Figure({{"Idle"}, {.name = "Run", .hook = MakeHook<DiaryHook>}, {"Shoot"}},
                                {{.from = AnimatorTransition::kAnyState, .to = "Shoot", .ifTrue = {"Shoot"}},
                                 {.from = "Shoot", .to = "Idle", .ifFalse = {"Shoot"}, .after = 0.5f},
                                 {.from = "Idle", .to = "Run", .trigger = "Run"},
                                 {.from = "Run", .to = "Idle", .trigger = "Idle"}});
    animator.SetBool("Shoot", true);
    animator.SetTrigger("Run");
    animator.SetTrigger("Unknown");
    Wait(0.2f);
    animator.SetBool("Shoot", false);
    Wait(0.2f);
    // Shoot has lasted 0.4 s of its 0.5 s, so the cleared bool alone is not enough.
    EXPECT_EQ(animator.StateName(), "Shoot") << "not left before its time";
    while (animator.StateName() == "Shoot") Frames();

    Frames(2);
    EXPECT_EQ(animator.StateName(), "Run") << "the trigger was still set";
    animator.SetTrigger("Idle");
    Frames(3);
    EXPECT_EQ(animator.StateName(), "Idle") << "and is now used up";
    EXPECT_EQ(animator.Owner().name, "<..>");

    animator.SetTrigger("Run");
    animator.ResetTrigger("Run");
    Frames();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animation, ClipsPoseLimbsFromTheirRestPoseAndFadeIntoEachOther) {
    // Key times are fractions of the duration: 0.5 of 2 s puts the pitch of 40 at 1 s, and the
    // loop swings back to -40 at 2 s. Offsets add to the rest position, hence kUp + kForward
    // below.
    const AnimationClip swing{.duration = 2, .tracks = {{"Arm", {{0, {-40, 0, 0}}, {0.5f, {40, 0, 0}, kForward}}}}};
    Animator& animator =
        Figure({{"Swing", swing}, {"Rest"}}, {{.from = "Swing", .to = "Rest", .trigger = "Rest", .fade = 1}});
    for (const float pitch : {0.0f, 40.0f, 0.0f, -40.0f, 0.0f, 40.0f}) {
        Wait(0.5f);
        EXPECT_NEAR(ArmPitch(), pitch, 0.5f);
    }
    EXPECT_THAT(arm->LocalPosition(), IsNear(kUp + kForward, 0.01f));

    // Halfway through the fade the pitch is midway between the 40 held at the trigger and the
    // rest's 0. Had Swing run on, it would itself be at 0 by now.
    animator.SetTrigger("Rest");
    Wait(0.5f);
    EXPECT_NEAR(ArmPitch(), 20, 1);

    animator.SetEnabled(false);
    arm->SetLocalPosition(kRight);
    Wait(1);
    EXPECT_EQ(arm->LocalPosition(), kRight) << "a ragdoll has the limbs to itself";
    // The rest pose outlives the pause: the arm returns to kUp and does not take kRight as its new
    // rest.
    animator.SetEnabled(true);
    Wait(1);
    EXPECT_THAT(arm->LocalPosition(), IsNear(kUp, 0.001f));
}

TEST_F(Animation, EventsFireOncePerPassWhateverTheFrameRate) {
    struct Case {
        float duration, phase, step;
        bool loop;
        int calls;
    };
    // In 2 s, phase 0 of a 0.45 s loop comes at 0, 0.45, 0.9, 1.35 and 1.8, and phase 0.9 first at
    // 0.405, so four times. The 0.03 s loop passes more than three times within one 0.1 s step,
    // and each pass must still count.
    for (const Case& test : {Case{0.45f, 0, 1 / 60.0f, true, 5}, Case{0.45f, 0.9f, 0.1f, true, 4},
                             Case{0.03f, 0.5f, 0.1f, true, 67}, Case{0.45f, 1, 1 / 60.0f, false, 1}}) {
        int calls = 0;
        const AnimationClip clip{test.duration, test.loop, {}, {{test.phase, [&](Animator&) { ++calls; }}}};
        Animator& animator = Figure({{"Strike", clip}});
        Wait(2, test.step);
        EXPECT_EQ(calls, test.calls) << test.duration << " s at " << test.phase;
        // The event refers to calls, which lasts for this round alone, so the animator must be
        // silent before the next round runs frames.
        animator.Owner().Destroy();
        animator.SetEnabled(false);
    }
}

TEST_F(Animation, ATransitionToAnUnknownStateIsReported) {
    // With no trigger, bool or time to wait for, this transition is due at once.
    Animator& animator = Figure({{"Idle"}}, {{.from = "Idle", .to = "Fly"}});
    Frames(2);
    EXPECT_TRUE(Logged("'Fly'"));
    EXPECT_EQ(animator.StateName(), "Idle");
}

}  // namespace
}  // namespace Testing
