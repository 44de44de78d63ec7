/*
 * Compares a distance field made from a disc's coverage with the disc's exact edge distance,
 * clamped to the spread.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/text/DistanceField.h"

namespace {

using namespace Engine;

TEST(DistanceFields, AreTrueToAFractionOfATexel) {
    constexpr int kSide = 60;
    constexpr int kSpread = 10;
    const auto depthInDisc = [](int i) { return 15.3f - glm::length(Vec2(i % kSide, i / kSide) - Vec2(29.2f, 30.6f)); };
    std::vector<std::uint8_t> coverage;
    for (int i = 0; i < kSide * kSide; ++i) coverage.push_back(RoundToInt(Clamp01(0.5f + depthInDisc(i)) * 255));

    const std::vector<std::uint8_t> field = MakeDistanceField(coverage, kSide, kSpread);
    for (int i = 0; i < kSide * kSide; ++i) {
        // 128 stands for the edge: 0 reads as -10 texels, 192 as 5 and 255 as about 9.9, within
        // tolerance of the clamped 10.
        const float depth = static_cast<float>(field[i] - 128) / 128 * kSpread;
        ASSERT_NEAR(depth, std::clamp<float>(depthInDisc(i), -kSpread, kSpread), 0.25f) << "texel " << i;
    }
}

}  // namespace
