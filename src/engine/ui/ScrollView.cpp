/*
 * Moves the content with the finger and lets it glide on after release. A drag scrolls at once and
 * blends the finger's speed into _speed, which OnUpdate spends and fades once the finger is up.
 * Both paths end in Scroll, which holds the limits.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"

namespace Engine {
namespace {

constexpr float kFlingDecay = 3;      // a second, as an exponent
constexpr float kFlingSampling = 20;  // a second: how quickly the remembered speed follows the finger's
constexpr float kRestSpeed = 5;

}  // namespace

void ScrollView::OnUpdate() {
    if (_held || std::abs(_speed) < kRestSpeed) return;
    Scroll(_speed * Time::RealDelta());
    _speed *= std::exp(-kFlingDecay * Time::RealDelta());
}

void ScrollView::OnPointerDown(const Touch&) {
    _held = true;
    _speed = 0;
}

void ScrollView::OnPointerDrag(const Touch& touch) {
    Scroll(touch.delta.y);
    const float step = Time::RealDelta();
    if (step > 0) _speed = Lerp(_speed, touch.delta.y / step, kFlingSampling * step);
}

void ScrollView::Scroll(float distance) {
    if (!content) return;
    const Rect window = RectOf(Owner()).LocalRect();
    const Vec3 position = content->Owner().LocalPosition();
    // With a window from -100 to 0 and content from -300 to 0, the position runs from 0 to 200.
    // Content shorter than the window would put the upper limit below the lower, so the two are
    // made equal and it stays at the top.
    const float lowest = window.max.y - content->LocalRect().max.y;
    const float highest = std::max(lowest, window.min.y - content->LocalRect().min.y);
    content->Owner().SetLocalPosition({position.x, std::clamp(position.y + distance, lowest, highest), position.z});
}

}  // namespace Engine
