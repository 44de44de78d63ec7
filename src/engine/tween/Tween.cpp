/*
 * Keeps every tween in one list and plays it forward once per Step. StartTween adds a state to the
 * list, and the Tween handles hold only weak references to it, so they go dead when it is dropped.
 * A sequence is a state without a motion that holds its steps and plays them itself. Ending a
 * tween only sets a flag; Step alone takes entries out, after all have played, which lets
 * callbacks kill or start tweens freely.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Time.h"

namespace Engine {

struct Detail::TweenState {
    struct Step {
        double start;  // seconds into the sequence
        std::shared_ptr<TweenState> tween;
    };

    // Thirty steps of 1/60 must make half a second, although their sum in floats may fall just short.
    static constexpr double kRoundingSlack = 1e-5;

    Ref<Entity> target;
    std::vector<Ref<Entity>> owners;  // other than the target
    TweenTiming timing;
    std::function<Tweens::Motion(bool)> begin;  // empty for a sequence
    std::vector<Step> steps;                    // empty for anything else
    Clock clock = Clock::Game;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    std::string id;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

    Tweens::Motion motion;
    double elapsed = 0;       // seconds, the delay included
    double lastAppended = 0;  // where a joined step starts
    bool started = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;

    // A Ref turns empty when its entity is gone, so losing the target or any owner stops the tween
    // without a callback.
    bool IsActive() const { return !ended && target && std::ranges::none_of(owners, std::logical_not{}); }
    bool IsRunning() const { return IsActive() && !inSequence; }  // by itself
    // Leaves out the delay and counts an endless tween as one loop, which is the room it gets in a
    // sequence.
    double PlayTime() const { return static_cast<double>(timing.duration) * std::max(loops, 1); }

    // With a duration of 2, a time of 2.5 is loop 1 at t = 0.25: Yoyo evaluates the ease at 0.75,
    // Incremental adds 1 to the ease at 0.25. A finished tween is set to the end of its last loop,
    // since the division would give the start of the next.
    float ProgressAt(double time, bool finished) const {
        const double turns = timing.duration > 0 ? std::max(time, 0.0) / timing.duration : 0;
        const double loop = finished ? loops - 1 : std::floor(turns);
        const float t = finished ? 1 : static_cast<float>(turns - loop);
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
        const float before = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
        return before + Evaluate(timing.ease, backwards ? 1 - t : t);
    }

    // Any callback may kill this tween, so that is checked after each.
    void PlayUpTo(double moment) {
        const double time = moment - timing.delay;
        if (!IsActive() || time < -kRoundingSlack) return;

        if (!std::exchange(started, true)) {
            // Runs before `begin` reads the start value, so the callback can still put the target
            // in place.
            if (onStart) onStart();
            if (ended) return;
            if (begin) motion = begin(relative);
        }

        const bool finished = loops != kForever && time >= PlayTime() - kRoundingSlack;
        if (motion) motion(ProgressAt(time, finished));
        for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
            // A step whose time is still negative waits. When the sequence finishes, the huge
            // moment takes steps with a set number of loops to their exact end, whatever rounding
            // left over.
            steps[i].tween->PlayUpTo(finished ? std::numeric_limits<float>::max() : time - steps[i].start);
        }
        if (!ended && onUpdate) onUpdate();

        // Marked as ended before onComplete, so the callback already finds this tween inactive. A
        // kill from onUpdate skips onComplete.
        if (!finished || std::exchange(ended, true)) return;
        if (onComplete) onComplete();
    }
};

namespace {

using Detail::TweenState;

struct RunningTweens {
    struct Entry {
        Ref<const Entity> target;  // repeated here, so that a search by target need not visit every tween
        std::shared_ptr<TweenState> tween;
    };

    std::vector<Entry> all;  // oldest first, so that of two rivals the newer has the last word
};

// The tween first plays in a later Step, which leaves time for the chained calls to adjust it.
std::shared_ptr<TweenState> StartTween(Entity& target, TweenTiming timing) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->timing = {std::max(0.0f, timing.duration), std::max(0.0f, timing.delay), timing.ease};
    Facility<RunningTweens>().all.push_back({target, tween});
    return tween;
}

// The action must not start a tween, as that could reallocate the list under the loop.
template <class Action>
void ForEachRunning(Action action) {
    for (const auto& entry : Facility<RunningTweens>().all) {
        if (entry.tween->IsRunning()) action(*entry.tween);
    }
}

template <class Action>
void ForEachOf(const Entity& target, Action action) {
    const Ref<const Entity> wanted = target;
    for (const auto& entry : Facility<RunningTweens>().all) {
        // Steps of a sequence do not run by themselves and are passed over: to stop them through a
        // target, kill that of the sequence.
        if (entry.target == wanted && entry.tween->IsRunning()) action(*entry.tween);
    }
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state alive during the change; a handle whose tween is gone changes
    // nothing.
    if (const auto tween = _state.lock()) change(*tween);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& tween) { tween.timing.delay = std::max(0.0f, seconds); });
}

Tween Tween::Eased(Ease ease) const {
    return With([&](TweenState& tween) { tween.timing.ease = ease; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // Any negative count means forever, and 0 plays once.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::Relative(bool relative) const {
    return With([&](TweenState& tween) { tween.relative = relative; });
}

Tween Tween::RealTime(bool realTime) const {
    return With([&](TweenState& tween) { tween.clock = realTime ? Clock::Real : Clock::Game; });
}

Tween Tween::Id(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OwnedBy(Entity& owner) const {
    return With([&](TweenState& tween) {
        // The target is checked anyway, so it is not stored twice.
        if (tween.target != &owner) tween.owners.emplace_back(owner);
    });
}

Tween Tween::OnStart(Callback call) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(call); });
}

Tween Tween::OnUpdate(Callback call) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(Callback call) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    With([](TweenState& tween) { tween.paused = false; });
}

// Starts with no length; Insert makes it grow.
Sequence::Sequence(Entity& target) : Tween(StartTween(target, 0.0f)) {}

Sequence Sequence::Append(const Tween& step) const { return Insert(step, true); }
Sequence Sequence::Join(const Tween& step) const { return Insert(step, false); }

// Set a step's delay, duration and loops first, as its length is taken here. Append 0.5 seconds,
// join 0.6 with a delay of 0.2, and the sequence lasts 0.8; the next appended step starts at 0.8.
Sequence Sequence::Insert(const Tween& step, bool afterAll) const {
    const auto sequence = _state.lock();
    const auto tween = step._state.lock();
    if (!sequence || !tween) return *this;

    // From here on Step no longer plays it and drops it from the list; the sequence's own pointer
    // keeps it alive.
    tween->inSequence = true;
    if (afterAll) sequence->lastAppended = sequence->timing.duration;
    const auto end = static_cast<float>(sequence->lastAppended + tween->timing.delay + tween->PlayTime());
    sequence->timing.duration = std::max(sequence->timing.duration, end);
    sequence->steps.push_back({sequence->lastAppended, tween});
    return *this;
}

Tween Tweens::Custom(Entity& target, TweenTiming timing, std::function<Motion(bool)> begin) {
    const auto tween = StartTween(target, timing);
    tween->begin = std::move(begin);
    return Tween(tween);
}

bool Tweens::IsTweening(const Entity& target) {
    bool found = false;
    ForEachOf(target, [&](TweenState&) { found = true; });
    return found;
}

void Tweens::Kill(const Entity& target) {
    ForEachOf(target, [](TweenState& tween) { tween.ended = true; });
}

void Tweens::Pause(const Entity& target) {
    ForEachOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Tweens::Resume(const Entity& target) {
    ForEachOf(target, [](TweenState& tween) { tween.paused = false; });
}

void Tweens::Kill(std::string_view id) {
    ForEachRunning([&](TweenState& tween) {
        // Without the check, an empty id would end every tween that was given none.
        if (!id.empty() && tween.id == id) tween.ended = true;
    });
}

// Paused tweens count; a sequence counts as one, without its steps.
int Tweens::LiveCount() {
    int count = 0;
    ForEachRunning([&](TweenState&) { ++count; });
    return count;
}

void Tweens::Step() {
    auto& all = Facility<RunningTweens>().all;

    // By index, and only those that were there: a callback may start more.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state, not the list entry, because a callback that starts a tween may move
        // the entries.
        TweenState& tween = *all[i].tween;
        // The scale is read afresh, so that a pause earlier in this very frame holds too.
        const bool frozen = tween.clock == Clock::Game && Time::Scale() == 0;
        if (tween.inSequence || tween.paused || frozen) continue;
        tween.elapsed += Time::Delta(tween.clock);
        tween.PlayUpTo(tween.elapsed);
    }
    // Drops what has ended, lost its target or an owner, or joined a sequence, and keeps the order
    // of the rest.
    std::erase_if(all, [](const auto& entry) { return !entry.tween->IsRunning(); });
}

}  // namespace Engine
