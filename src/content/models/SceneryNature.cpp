/*
 * Builds trees, bushes, rocks, cacti and ice for several landscapes. Small helpers for trunks,
 * lumps, stones and twigs are combined by the tree and rock builders, and NatureScenery names the
 * results and makes the simplest pieces in place. Uneven surfaces come from Roughened, often with
 * a seed that the caller chooses, so pieces built by the same helper need not share one pattern of
 * bumps. Several pieces differ only in colour and are made by one builder called twice.
 */
#include "content/models/SceneryDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// The profile stops at 0.6 of the radius and does not close at the top, so a crown has to cover
// that end. Oak's trunk ends at 2.6, for instance, while its main lump reaches down to about 1.8.
Shape Bole(float radius, float height, Color color) { return Lathe(4, {{radius, 0}, {radius * 0.6f, height}}, color); }

// A lumpy ball: a crown of leaves, a bush or a stone.
Shape Lump(float radius, Color color, int seed) { return Ball(radius, color).Roughened(radius * 0.13f, seed); }

Shape Stone(float radius, Color color, int seed) {
    // The base starts at y = -0.2, below ground, so that the roughened rim is less likely to show
    // a gap.
    const Shape block = Lathe(5, {{radius, -0.2f}, {radius * 0.85f, radius * 0.6f}, {0, radius * 0.95f}}, color);
    return block.Roughened(radius * 0.16f, seed);
}

Shape Outcrop(Color color) {
    return Stone(1.7f, color, 1) + Stone(1.05f, color.Shaded(0.92f), 2).At(1.6f, 0, 0.8f) +
           Stone(0.65f, color, 3).At(-1.1f, 0, 1.4f);
}

Shape Oak() {
    return Bole(0.5f, 2.6f, kWoodDark) + Lump(2.1f, kLeaf, 1).At(0, 3.9f, 0) +
           Lump(1.35f, kLeafLight, 2).At(1.35f, 3.1f, 0.7f) + Lump(1.3f, kLeaf, 3).At(-1.3f, 3, -0.6f);
}

Shape Birch() {
    return Bole(0.3f, 2.8f, kPlaster) + Lump(1.5f, kLeafLight, 4).Scaled({1, 1.25f, 1}).At(0, 3.7f, 0) +
           Lump(0.9f, kLeafLight, 5).At(0.9f, 2.7f, -0.4f);
}

Shape AppleTree() {
    return Bole(0.38f, 1.8f, kWoodDark) + Lump(1.7f, kBlossom, 6).Scaled({1, 0.8f, 1}).At(0, 2.6f, 0) +
           Lump(1, kBlossom.Shaded(1.08f), 7).At(-0.7f, 3.3f, 0.5f);
}

Shape Poplar() {
    // The crown begins at 0.8, under the trunk's top at 1.4, which hides the open end.
    const Shape crown = Lathe(5, {{0, 0.8f}, {1.15f, 2.3f}, {0.9f, 4.6f}, {0, 7}}, kLeaf);
    return Bole(0.3f, 1.4f, kWoodDark) + crown.Roughened(0.15f);
}

// Three tiers of boughs, each with `tips` at its top.
Shape Conifer(Color tips) {
    Shape tree = Bole(0.38f, 1.2f, kWoodDark);
    for (int tier = 0; tier < 3; ++tier) {
        const auto step = static_cast<float>(tier);
        // The tiers narrow from 1.9 to 1.45 and 1.0 while their bases rise from 0.9 to 2.2 and
        // 3.5. Each cone is 2.3 tall, so it runs 1.0 into the tier above.
        const float radius = 1.9f - 0.45f * step;
        Shape boughs = Lathe(6, {{radius, 0}, {0, 2.3f}}, kLeafDark.Shaded(1 + 0.08f * step));
        // Passing kLeafDark means no separate tips, as the Pine does. Otherwise a second cone goes
        // over the boughs: at its rim, y = 0.58, it has 0.8 of the tier's radius where the boughs
        // have about 0.75, and its peak is 0.12 higher, so it stays outside them.
        if (tips != kLeafDark) boughs += Lathe(6, {{radius * 0.8f, 0.58f}, {0, 2.42f}}, tips);
        // A turn of 30 degrees is half a side of a six-sided cone, so the corners of neighbouring
        // tiers do not line up.
        tree += boughs.Yawed(30 * step).At(0, 0.9f + 1.3f * step, 0);
    }
    return tree;
}

// Bare branches that fan out from the origin.
Shape Twigs(int count, float length, float lean, Color color) {
    // The branch must lean before Ring copies it around the vertical axis; leaning the finished
    // ring would tip the whole fan to one side.
    return Lathe(3, {{length * 0.09f, 0}, {0, length}}, color).Pitched(lean).Ring(count);
}

Shape BareTree() {
    // The upper three branches are turned by 60 degrees, half the 120 between neighbours, to fill
    // the gaps above the lower three.
    return Lathe(4, {{0.36f, 0}, {0, 4.6f}}, kWoodDark) + Twigs(3, 2.3f, 48, kWoodDark).At(0, 1.5f, 0) +
           Twigs(3, 1.6f, 40, kWoodDark).Yawed(60).At(0, 2.6f, 0);
}

Shape Palm() {
    constexpr Vec3 kBend{0.15f, 2.4f, 0};
    constexpr Vec3 kCrown{0.8f, 4.8f, 0};
    constexpr Vec3 kLeftEdge{-0.55f, 0.5f, 1.7f};
    constexpr Vec3 kRightEdge{0.55f, 0.5f, 1.7f};
    // A frond is two sheets that share the edge from left to right. It rises to 0.5 there and
    // droops to -0.5 at the tip, and it is two-sided because it shows from above and below.
    const Shape frond =
        Sheet({kZero, kLeftEdge, kRightEdge}, kLeaf) + Sheet({kLeftEdge, {0, -0.5f, 3.2f}, kRightEdge}, kLeaf);
    // The lower trunk is thicker and runs 0.1 past the bend, which covers the joint with the upper
    // one.
    return Rod(kZero, kBend + kUp * 0.1f, 0.62f, kWood) + Rod(kBend, kCrown, 0.48f, kWood) +
           frond.TwoSided().Ring(7).At(kCrown);
}

Shape Saguaro() {
    const auto stem = [](float radius, float height) {
        return Lathe(5, {{radius, 0}, {radius, height}, {0, height + radius * 0.7f}}, kCactus);
    };
    const Shape arm = Rod(kZero, {0.95f, 0.15f, 0}, 0.5f, kCactus) + stem(0.29f, 1.1f).At(0.9f, 0, 0);
    // Flipped sends the second arm to the other side, and its lower position keeps the cactus from
    // looking symmetrical.
    return stem(0.43f, 3.1f) + arm.At(0, 1.6f, 0) + arm.Flipped().At(0, 1.05f, 0);
}

Shape Mesa() {
    const auto stratum = [](Vec2 from, Vec2 to, float shade) { return Lathe(7, {from, to}, kSandstone.Shaded(shade)); };
    // Each layer starts at the point where the one below ended, so a changed point must be changed
    // in both. The last runs from radius 4.3 to 0 at one height and makes the flat top. The foot
    // starts 0.6 below ground, more than the 0.45 of roughening.
    const Shape strata = stratum({7, -0.6f}, {5.2f, 2}, 1.05f) + stratum({5.2f, 2}, {4.9f, 4}, 0.9f) +
                         stratum({4.9f, 4}, {4.3f, 6}, 1) + stratum({4.3f, 6}, {0, 6}, 1.12f);
    return strata.Roughened(0.45f);
}

}  // namespace

std::vector<SceneryDesign> NatureScenery() {
    // The ice floe is stretched to three times its height, roughened, then squashed to 0.3. The
    // bumps keep their full 0.35 sideways but shrink to about 0.1 vertically, so the floe is
    // ragged at the edge and nearly flat on top; its height ends at 0.5 * 3 * 0.3 = 0.45.
    return {
        {"Oak", Oak()},
        {"Birch", Birch()},
        {"AppleTree", AppleTree()},
        {"Poplar", Poplar()},
        {"Pine", Conifer(kLeafDark)},
        {"Bush", Stone(0.95f, kLeaf, 8).Scaled({1, 1.3f, 1}) + Stone(0.65f, kLeafLight, 9).At(0.8f, 0, 0.3f)},
        {"Rock", Stone(1, kStone, 4)},
        {"Boulders", Outcrop(kStone)},
        {"Palm", Palm()},
        {"Cactus", Saguaro()},
        {"BarrelCactus", Dome(6, 0.6f, 0.95f, kCactus) + Cone(4, 0.22f, 0.25f, kBlossom).At(0, 0.85f, 0)},
        {"DryBush", Twigs(5, 1.2f, 50, kWood) + Twigs(3, 1.3f, 18, kWoodLight)},
        {"Sandstone", Outcrop(kSandstone)},
        {"Mesa", Mesa()},
        {"SnowyPine", Conifer(kSnow)},
        {"BareTree", BareTree()},
        {"SnowyRock", Outcrop(kSlate.Shaded(1.2f)).Topped(kSnow, 0.7f)},
        {"IceFloe", Prism(6, 1.8f, 0.5f, kIce).Topped(kSnow).Scaled({1, 3, 1}).Roughened(0.35f).Scaled({1, 0.3f, 1})},
    };
}

}  // namespace Content::Models
