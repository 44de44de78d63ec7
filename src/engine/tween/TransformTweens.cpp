/*
 * Builds the transform tweens out of Tweens::Value and Tweens::Custom. Each function only packs up
 * its arguments; the start position, rotation or scale is read when the tween begins, after its
 * delay. The motion made then is called with the eased progress on every step and writes to the
 * object. The object is captured by reference, which holds because it is also the target, and a
 * tween stops playing once its target is gone.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

// A type of its own gives shakes a random stream apart from other users of RandomStream.
struct ShakeRandom : RandomStream {};

template <class T>
Tween TweenProperty(Object& object, T (Object::*get)() const, void (Object::*set)(T), T end, TweenTiming timing) {
    return Tweens::Value(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, end,
        timing);
}

Tween TweenLocalAxis(Object& object, int axis, float end, TweenTiming timing) {
    const auto set = [&object, axis](float value) {
        // The position is read afresh on each step and only one axis replaced, so tweens of x and
        // y can run on the same object together.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return Tweens::Value(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, timing);
}

Tween TweenRotation(Object& object, Quat (Object::*get)() const, void (Object::*set)(Quat), Vec3 degrees,
                    TweenTiming timing, RotateMode mode) {
    return Tweens::Custom(object, timing, [=, &object](bool relative) -> Tweens::Motion {
        const Quat start = (object.*get)();
        // Euler angles keep whole turns that a quaternion loses: from 0 to 720 degrees, Beyond360
        // stands at 360 halfway and makes two turns, while Shortest finds start and end alike and
        // stays put.
        const Vec3 from = ToEuler(start);
        const Vec3 to = relative ? from + degrees : degrees;
        return [=, &object](float progress) {
            switch (mode) {
                // Not clamped, so that an ease may overshoot.
                case RotateMode::Shortest: return (object.*set)(glm::normalize(glm::slerp(start, Euler(to), progress)));
                case RotateMode::Beyond360: return (object.*set)(Euler(from + (to - from) * progress));
                // Multiplying on the right turns about the object's own axes. The angles count
                // from the start here whether the tween is relative or not.
                case RotateMode::LocalAxes: return (object.*set)(start * Euler(degrees * progress));
            }
        };
    });
}

// A curve through points, cut into straight pieces so that it can be walked at an even speed.
class SampledCurve {
public:
    // Needs at least one point and a resolution of 1 or more, which Path sees to. Three points at
    // a resolution of 10 make two legs and 21 samples, each with its distance from the start.
    SampledCurve(const std::vector<Vec3>& points, int resolution) : _samples{points.front()}, _distances{0} {
        const int last = static_cast<int>(points.size()) - 1;
        // A leg's curve also depends on the points before and after it; at both ends of the path
        // the end point stands in for the missing neighbour.
        const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
        for (int leg = 0; leg < last; ++leg) {
            for (int piece = 1; piece <= resolution; ++piece) {
                const float t = static_cast<float>(piece) / static_cast<float>(resolution);
                const Vec3 sample = glm::catmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), t);
                _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
                _samples.push_back(sample);
            }
        }
    }

    // Finds the piece that holds the distance: with distances 0, 1 and 4, a progress of 0.5 means
    // 2, a third of the way from the second sample to the third. An ease that overshoots waits at
    // the end of the curve.
    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * _distances.back();
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        // The full distance has no sample beyond it, nor has a path of a single point. Past this
        // check the piece has a length above zero, so InverseLerp does not divide by zero.
        if (next == _samples.size()) return _samples.back();
        return Lerp(_samples[next - 1], _samples[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec3> _samples;
    std::vector<float> _distances;  // along the curve, to each sample
};

// The turning points of a shake, from rest to rest.
std::vector<Vec3> ShakeOffsets(const ShakeShape& shape) {
    RandomStream& random = Facility<ShakeRandom>();
    const int swings = std::clamp(shape.vibrato, 1, 1000);
    std::vector<Vec3> offsets{kZero};
    float angle = random.Range(0.0f, 360.0f);
    for (int swing = 0; swing < swings; ++swing) {
        // Half a turn sends each swing back across the rest position, give or take the randomness.
        angle += 180 + random.Range(-shape.randomness, shape.randomness);
        const Vec3 direction = Euler(0, random.Range(-shape.randomness, shape.randomness), angle) * kRight;
        // Swings weaken evenly: with 10 of them the factors are 1, 0.9 and so on down to 0.1.
        offsets.push_back(direction * shape.strength * (1 - static_cast<float>(swing) / static_cast<float>(swings)));
    }
    offsets.push_back(kZero);
    return offsets;
}

}  // namespace

Tween Tweens::Move(Object& object, Vec3 position, TweenTiming timing) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, position, timing);
}

Tween Tweens::LocalMove(Object& object, Vec3 position, TweenTiming timing) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, position, timing);
}

Tween Tweens::LocalMoveX(Object& object, float x, TweenTiming timing) { return TweenLocalAxis(object, 0, x, timing); }
Tween Tweens::LocalMoveY(Object& object, float y, TweenTiming timing) { return TweenLocalAxis(object, 1, y, timing); }

Tween Tweens::Rotate(Object& object, Vec3 degrees, TweenTiming timing, RotateMode mode) {
    return TweenRotation(object, &Object::Rotation, &Object::SetRotation, degrees, timing, mode);
}

Tween Tweens::LocalRotate(Object& object, Vec3 degrees, TweenTiming timing, RotateMode mode) {
    return TweenRotation(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, timing, mode);
}

Tween Tweens::Scale(Object& object, Vec3 scale, TweenTiming timing) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, scale, timing);
}

Tween Tweens::Jump(Object& object, Vec3 position, float height, TweenTiming timing) {
    return Custom(object, timing, [=, &object](bool relative) -> Motion {
        const Vec3 from = object.Position();
        const Vec3 to = relative ? from + position : position;
        // The added height is 0 at both ends and peaks at t = 0.5, where 4 * 0.25 makes exactly
        // `height`.
        return [=, &object](float t) { object.SetPosition(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t))); };
    });
}

Tween Tweens::Path(Object& object, std::vector<Vec3> points, int resolution, TweenTiming timing) {
    return Custom(object, timing, [&object, points = std::move(points), resolution](bool) mutable -> Motion {
        constexpr float kSamePlace = 1e-3f;  // a leg of no length would put a loop into the curve
        if (points.empty() || Distance(points.front(), object.Position()) > kSamePlace) {
            // The lambda is mutable for this: the object's place becomes the first point when the
            // tween begins, not when it is made.
            points.insert(points.begin(), object.Position());
        }
        return [&object, curve = SampledCurve(points, std::max(resolution, 1))](float progress) {
            object.SetPosition(curve.At(progress));
        };
    });
}

Tween Tweens::PunchScale(Object& object, Vec3 punch, TweenTiming timing, int vibrato, float elasticity) {
    // A whole number of swings, so that the sine ends at zero: a vibrato of 10 over 0.35 seconds
    // gives 3.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * timing.duration));
    return Custom(object, timing, [=, &object](bool) -> Motion {
        return [=, &object, rest = object.LocalScale()](float progress) {
            const float swing = Clamp01(progress) * swings;
            // Each swing is half a sine wave, alternately above and below rest. With 3 swings the
            // strength goes 1, 2/3, 1/3; it drops where the sine crosses zero, so the scale does
            // not jump, and is 0 at the end.
            const float wave = std::sin(swing * kPi) * (1 - std::floor(swing) / swings);
            object.SetLocalScale(rest + punch * (wave < 0 ? wave * Clamp01(elasticity) : wave));
        };
    });
}

Tween Tweens::ShakePosition(Object& object, const ShakeShape& shape, TweenTiming timing) {
    return Custom(object, timing, [&object, shape](bool) -> Motion {
        // The offsets are drawn once, so every loop of the tween repeats the same shake.
        return [&object, rest = object.LocalPosition(), offsets = ShakeOffsets(shape)](float progress) {
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            // The limit keeps index + 1 valid at the end: a vibrato of 10 gives 12 offsets, so
            // place 11 becomes index 10 with t = 1, which is rest.
            const auto index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float t = SmoothStep(place - static_cast<float>(index));
            object.SetLocalPosition(rest + glm::mix(offsets[index], offsets[index + 1], t));
        };
    });
}

}  // namespace Engine
