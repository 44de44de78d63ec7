#pragma once

namespace Utilities {

struct MathHelper {
    // To the nearest ten, a last digit of 5 going up. Negative values go towards zero.
    static constexpr int RoundUpInt(int value) { return value / 10 * 10 + (value % 10 > 4 ? 10 : 0); }
};

}  // namespace Utilities
