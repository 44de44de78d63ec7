/*
 * Spins an object with one endless tween.
 */
#include "core/utilities/Spinner.h"

#include "engine/tween/Tween.h"

namespace Utilities::Helpers {

using namespace Engine;

void Spinner::StartSpin() {
    Vec3 turn = kZero;
    // Relies on Axis listing X, Y, Z in the vector's component order: Y gives (0, 360, 0).
    turn[static_cast<int>(axis)] = 360;
    // Linear easing keeps the speed even where one turn meets the next.
    Tweens::LocalRotate(Owner(), turn, {spinDuration, Ease::Linear}, RotateMode::LocalAxes)
        .Loops(kForever, LoopType::Incremental);
}

void Spinner::StopSpin() { Tweens::Kill(Owner()); }

}  // namespace Utilities::Helpers
