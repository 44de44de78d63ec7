/*
 * Drives events, routines and delayed calls through an Actor, whose trace gains a character for
 * what runs, so one string shows both what happened and in which order. Tests start the work, pass
 * time with Frames or Wait, then compare the trace or count what is still pending.
 */
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Actor : public Component {
public:
    std::string trace;

    void Mark() { trace += '!'; }
    void Append(char letter) { trace += letter; }

    // The word is taken by value because the routine outlives the call and needs its own copy
    // between waits.
    Routine Spell(std::string word, Duration pause) {
        for (const char letter : word) {
            Append(letter);
            co_await pause;
        }
    }

    Routine SpellTwoWords() {
        co_await Spell("ab", NextFrame());
        // An empty word contains no wait, so "c" is written in the same frame in which the wait
        // after "b" ends.
        co_await Spell("", NextFrame());
        co_await Spell("c", NextFrame());
        Mark();
    }

    Routine DoThenWait(Callback deed) {
        co_await NextFrame();
        deed();
        Append('1');
        co_await NextFrame();
        Append('2');
    }
};

class SchedulingTest : public Testing::EngineTest {
protected:
    Ref<Actor> actor = World::CreateObject("actor").Add<Actor>();
};

TEST_F(SchedulingTest, ARaiseCallsTheHandlersItBeganWithThatAreStillThere) {
    Event<char> event;
    std::string heard;
    Connection second;
    Connection late;
    const Connection first = event.Connect([&](char letter) {
        heard += letter;
        if (letter != 'a') return;
        second.Disconnect();
        late = event.Connect([&] { heard += '+'; });
        event.Raise('b');
    });
    second = event.Connect([&] { heard += '?'; });

    // The nested raise of 'b' reaches the first handler and the new one, giving "ab+". Back in the
    // raise of 'a', one handler is disconnected and the other joined too late, so neither is
    // called.
    event.Raise('a');
    EXPECT_EQ(heard, "ab+");
}

TEST_F(SchedulingTest, ListeningEndsOnDisableAndBindingOnDestruction) {
    Event<char> event;
    const int connections = Connection::LiveCount();
    actor->Listen(event, &Actor::Append);
    actor->Listen(event, [&] { actor->Owner().SetActive(false); });
    actor->Listen(event, &Actor::Append);
    actor->Bind(event, &Actor::Mark);

    event.Raise('a');
    event.Raise('b');
    // The second listener deactivates the owner, so the third misses 'a'. Mark is bound, not
    // listening, and hears both raises.
    EXPECT_EQ(actor->trace, "a!!");

    actor->Owner().Destroy();
    Frames();
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_EQ(Connection::LiveCount(), connections);
}

TEST_F(SchedulingTest, RoutinesStartAtOnceAndAwaitEachOther) {
    const RoutineHandle routine = actor->Run(actor->SpellTwoWords());
    for (const char* expected : {"a", "ab", "abc", "abc!"}) {
        EXPECT_EQ(actor->trace, expected);
        Frames();
    }
    EXPECT_FALSE(routine.IsActive());
}

TEST_F(SchedulingTest, OnlyTheRealClockRunsWhilePaused) {
    Time::SetScale(0);
    actor->Run(actor->Spell("gG", Seconds(1)));
    actor->After(Seconds(0.5f), &Actor::Mark);
    actor->After(RealSeconds(1), [&] { actor->Append('r'); });
    actor->After(RealSeconds(1), &Actor::Mark).Cancel();

    Frames(59);
    EXPECT_EQ(actor->trace, "g");
    Frames();
    EXPECT_EQ(actor->trace, "gr");

    // At double speed, half a real second is one scaled second: Mark falls due at 0.5 and the
    // second letter at 1.
    Time::SetScale(2);
    Wait(0.5f);
    EXPECT_EQ(actor->trace, "gr!G");
}

TEST_F(SchedulingTest, ARoutineMayEndItselfOrItsOwner) {
    // Stopping takes hold at the next wait, so '1' is still written but '2' is not.
    actor->Run(actor->DoThenWait([&] { actor->StopRoutines(); }));
    Frames(3);
    actor->Run(actor->DoThenWait([&] { actor->Owner().SetActive(false); }));
    actor->After(Seconds(0.1f), &Actor::Mark);
    Frames();
    // On an inactive actor, not even the first letter is written.
    actor->Run(actor->Spell("never", NextFrame()));
    Wait(0.2f);
    EXPECT_EQ(actor->trace, "11!") << "the delayed call outlives deactivation";

    actor->Owner().SetActive(true);
    actor->Run(actor->DoThenWait([&] { actor->Owner().Destroy(); }));
    Frames(3);
    EXPECT_FALSE(actor);
    EXPECT_EQ(Facility<Scheduler>().PendingCount(), 0);
}

TEST_F(SchedulingTest, UnloadingASceneEndsItsPendingWork) {
    World::RegisterScene("Level", [](Object& root) { root.AddChild("resident").Add<Actor>(); });
    World::LoadScene("Level", LoadMode::Additive);
    Frames();
    Actor& resident = *World::FindObject("resident")->Get<Actor>();
    resident.Run(resident.SpellTwoWords());
    // The wait of one second runs well past 0.1, so a surviving call would fail the test.
    resident.After(RealSeconds(0.1f), [] { FAIL() << "called after its owner ended"; });

    World::UnloadScene("Level");
    Wait(1);
    EXPECT_EQ(Facility<Scheduler>().PendingCount(), 0);
}

}  // namespace
}  // namespace Engine
