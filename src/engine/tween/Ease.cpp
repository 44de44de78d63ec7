/*
 * Maps a tween's linear progress onto glm's easing curves, with both ends pinned.
 */
#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well. Pinning the ends keeps glm's input within
    // 0..1 and its rounding out of the last step, where Tweens::Value compares progress with
    // exactly 1.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

}  // namespace Engine
