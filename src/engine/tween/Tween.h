#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

// A tween changes one thing over time. Making it starts it; the calls chained on adjust it before its first step:
//
//     Tweens::Scale(Owner(), kZero, hide).RealTime().OnComplete(*this, &Popup::Close);
//     Tweens::To(group, group.alpha, 0.0f, {0.2f, Ease::Linear});
//
// It runs on game time unless told otherwise, and then does nothing at all while the time scale is 0. It reads its
// start value when its delay is over. It outlives deactivation, and ends silently with its target or an owner.
namespace Engine {

namespace Detail {
struct TweenState;
}

enum class LoopType {
    Restart,
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop goes on from where the last one ended
};

enum class RotateMode {
    Shortest,
    Beyond360,  // each Euler angle runs the whole way to its target
    LocalAxes,  // turns by the given angles about the object's own axes
};

inline constexpr int kForever = -1;  // as a number of loops

// A hold on a tween. Dropping it lets the tween go on; once the tween has ended, every call does nothing.
class Tween {
public:
    Tween() = default;

    Tween Delay(float seconds) const;
    Tween Eased(Ease ease) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;  // the delay passes once, before the first
    Tween Relative(bool relative = true) const;                       // the end value counts from the start value
    Tween RealTime(bool realTime = true) const;
    Tween Id(std::string id) const;

    // Also ends with `owner`. Needed when a callback uses a component that the target may outlive.
    Tween OwnedBy(Entity& owner) const;

    // An empty callback is allowed. None is called after a kill.
    Tween OnStart(Callback call) const;  // when the delay is over
    Tween OnUpdate(Callback call) const;
    Tween OnComplete(Callback call) const;

    // The same, owned by `owner`; the handler is one of its methods or any other callable.
    template <class Owner, class Handler>
    Tween OnStart(Owner& owner, Handler handler) const {
        return OwnedBy(owner).OnStart(Bound(owner, std::move(handler)));
    }
    template <class Owner, class Handler>
    Tween OnUpdate(Owner& owner, Handler handler) const {
        return OwnedBy(owner).OnUpdate(Bound(owner, std::move(handler)));
    }
    template <class Owner, class Handler>
    Tween OnComplete(Owner& owner, Handler handler) const {
        return OwnedBy(owner).OnComplete(Bound(owner, std::move(handler)));
    }

    bool IsActive() const;  // waiting, running or paused
    void Kill() const;      // leaves the value where it is
    void Pause() const;
    void Resume() const;

private:
    friend class Tweens;
    friend class Sequence;

    explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    template <class Owner, class Handler>
    static Callback Bound(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [&owner, handler] { (owner.*handler)(); };
        } else {
            return handler;
        }
    }

    std::weak_ptr<Detail::TweenState> _state;
};

// Tweens played as one, once, on the sequence's clock. Each keeps its own delay, ease and callbacks.
//
//     Sequence(Owner()).Append(Tweens::Move(...)).Join(Tweens::Scale(...)).Append(...).OnComplete(...);
class Sequence : public Tween {
public:
    explicit Sequence(Entity& target);

    Sequence Append(const Tween& step) const;  // after everything so far
    Sequence Join(const Tween& step) const;    // together with the step appended last

private:
    Sequence Insert(const Tween& step, bool afterAll) const;
};

struct ShakeShape {
    Vec3 strength = kOne;   // the largest offset along each axis; 0 keeps an axis still
    int vibrato = 10;       // swings in the whole shake
    float randomness = 90;  // degrees by which a swing may stray from going straight back
};

class Tweens {
public:
    Tweens() = delete;

    // --- An object's transform. The object is the target.

    static Tween Move(Object& object, Vec3 position, TweenTiming timing);
    static Tween LocalMove(Object& object, Vec3 position, TweenTiming timing);
    static Tween LocalMoveX(Object& object, float x, TweenTiming timing);
    static Tween LocalMoveY(Object& object, float y, TweenTiming timing);
    static Tween Rotate(Object& object, Vec3 degrees, TweenTiming timing, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Object& object, Vec3 degrees, TweenTiming timing, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Object& object, Vec3 scale, TweenTiming timing);

    // To a world position, in one arc `height` above the straight line. A linear ease gives the arc of a thrown thing.
    static Tween Jump(Object& object, Vec3 position, float height, TweenTiming timing);

    // From where it stands through world positions, along a Catmull-Rom curve of `resolution` pieces for each leg.
    // The ease acts on the distance travelled.
    static Tween Path(Object& object, std::vector<Vec3> points, int resolution, TweenTiming timing);

    // Swells by `punch` and settles back, `vibrato` swings a second; `elasticity` (0..1) is how far it swings under.
    static Tween PunchScale(Object& object, Vec3 punch, TweenTiming timing, int vibrato = 10, float elasticity = 1);

    // Shakes the local position, ever more weakly, and leaves it as it found it.
    static Tween ShakePosition(Object& object, const ShakeShape& shape, TweenTiming timing);

    // --- Any float, Vec2, Vec3 or Color. The target is the object or component that holds it.

    // A field of the target.
    template <class T>
    static Tween To(Entity& target, T& field, std::type_identity_t<T> end, TweenTiming timing) {
        return Value(
            target, [&field] { return field; }, [&field](T value) { field = value; }, end, timing);
    }

    // A property, through `T get()` and `set(T)`.
    template <class Get, class Set>
    static Tween Value(Entity& target, Get get, Set set, std::invoke_result_t<Get> end, TweenTiming timing) {
        return Custom(target, timing, [get, set, end](bool relative) -> Motion {
            const auto start = get();
            const auto change = relative ? end : end - start;
            const auto last = relative ? start + end : end;
            return [=](float progress) { set(progress == 1 ? last : start + change * progress); };
        });
    }

    // Hands `set` the numbers from `from` to `to`.
    template <class Set>
    static Tween Count(Entity& target, float from, float to, Set set, TweenTiming timing) {
        return Value(
            target, [from] { return from; }, std::move(set), to, timing);
    }

    // What all the others are made of. `begin` runs when the delay is over and returns the motion. That is given the
    // eased progress: 0 to 1, beyond for an ease that overshoots, and n to n + 1 in incremental loop n.
    using Motion = std::function<void(float progress)>;
    static Tween Custom(Entity& target, TweenTiming timing, std::function<Motion(bool relative)> begin);

    // --- Every tween of one target, or with one id. An object and each of its components are different targets.

    static bool IsTweening(const Entity& target);
    static void Kill(const Entity& target);
    static void Pause(const Entity& target);
    static void Resume(const Entity& target);
    static void Kill(std::string_view id);

    // Tweens and sequences under way, for leak checks.
    static int LiveCount();

private:
    friend class Runtime;

    static void Step();
};

}  // namespace Engine
