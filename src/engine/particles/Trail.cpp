/*
 * Remembers where the object has been, with the game time of each point, and draws the path as a
 * band turned toward the eye. The per-frame step drops spent points and adds the present one,
 * while drawing only reads the list. Drawing starts from the object's current position instead of
 * the last stored point, then walks back from newest to oldest until a point's age reaches the
 * lifetime.
 */
#include "engine/particles/Trail.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/DrawListBuilder.h"

namespace Engine {

namespace {

// Metres of width for each metre from the eye: a tracer that leaves from beside the camera must not fill the view.
constexpr float kWidestLook = 0.007f;

// The side lies across the line of sight, so its cross product with a unit vector is just as long,
// and the disc comes out round.
void AddRoundEnd(DrawListBuilder& builder, const DrawListBuilder::BandEnd& end) {
    const Vec3 along = Cross(end.side, Normalized(end.center - builder.Eye()));
    builder.AddStamp(StampLayer::Effects, Stamp::Disc, end.center, end.side, along, end.paint);
}

}  // namespace

void Trail::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void Trail::OnUpdate() {
    const double now = Time::Now();
    // One point beyond the end is kept, for the tail to slide toward the next.
    while (_points.size() > 1 && now - _points[1].time >= time) _points.erase(_points.begin());
    // While game time stands still nothing is added, so the stamps rise strictly.
    if (_points.empty() || now > _points.back().time) _points.push_back({Owner().Position(), now});
}

void Trail::Draw(DrawListBuilder& builder) const {
    if (time <= 0) return;
    const double now = Time::Now();
    const auto endAt = [&](const Point& point, Vec3 across) {
        const float age = static_cast<float>(now - point.time) / time;
        const float widest = Distance(point.position, builder.Eye()) * kWidestLook;
        const float width = std::min(Lerp(startWidth, endWidth, age), widest);
        return DrawListBuilder::BandEnd{
            point.position, across * (width / 2), {Lerp(startColor, endColor, age), glows, additive}};
    };
    Point newer{Owner().Position(), now};
    Vec3 newerAcross(0);
    for (auto next = _points.rbegin(); next != _points.rend() && now - newer.time < time; ++next) {
        Point older = *next;
        if (now - older.time > time) {
            // Cuts the last stretch where the lifetime ends. With now 10, time 0.15, newer at 9.9
            // and older at 9.8, the limit is 9.85 and the share 0.5, so the tail slides smoothly
            // instead of jumping from point to point.
            const auto share = static_cast<float>((newer.time - (now - time)) / (newer.time - older.time));
            older = {glm::mix(newer.position, older.position, share), now - time};
        }
        Vec3 across = glm::cross(older.position - newer.position, newer.position - builder.Eye());
        // A stretch that is very short or points at the eye has no usable side. It is skipped, and
        // the walk goes on from its older end.
        if (const float length = glm::length(across); length > 0.001f) {
            across /= length;
            // A zero side means that nothing is drawn yet. Later bands start with the side on
            // which the previous one ended, so that they join without a gap.
            const bool isHead = newerAcross == Vec3(0);
            const DrawListBuilder::BandEnd front = endAt(newer, isHead ? across : newerAcross);
            if (isHead) AddRoundEnd(builder, front);
            builder.AddBand(StampLayer::Effects, front, endAt(older, across));
            newerAcross = across;
        }
        newer = older;
    }
}

}  // namespace Engine
