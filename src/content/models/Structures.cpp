/*
 * Builds the breakable props, each as a whole model plus the loose pieces it falls into, and
 * mostly with remains besides. Shared helpers cut plain boxes into blocks by size alone, so the
 * pieces follow a prop's outline and not its detail. Each public function builds its prop on the
 * first call, keeps it in a function-local static and hands out the same reference from then on.
 * The whole shape and its blocks are described separately in most props, so a change of dimensions
 * has to reach both.
 */
#include "content/models/Construction.h"
#include "content/models/Props.h"

// The props that are built, and so come down in pieces. Pieces are cut alike, so that a collapse draws few meshes.
namespace Content::Models {
namespace {

using namespace Modelling;

// Fills a box, standing at `at`, with as many equal blocks along each axis as `counts` says.
void AddBlocks(Breakable& prop, Vec3 size, Vec3 at, const glm::ivec3& counts, Color color) {
    // Each count must be at least 1, since the size is divided by it.
    const Vec3 blockSize = size / Vec3(counts);
    const Part block = MakePiece("Block", Box(blockSize, color));
    // The centre of the lowest corner block. `at` is the middle of the base, so only x and z step
    // back by half the size. A wall of 7 by 3.8 by 0.7, cut {3, 2, 1} at the origin, gets blocks
    // 2.33 wide and 1.9 high, the first at x = -2.33, y = 0.95.
    const Vec3 first = at - Engine::Flat(size) / 2.0f + blockSize / 2.0f;
    for (int y = 0; y < counts.y; ++y) {
        for (int z = 0; z < counts.z; ++z) {
            for (int x = 0; x < counts.x; ++x) prop.pieces.push_back(block.At(first + blockSize * Vec3(x, y, z)));
        }
    }
}

// The blocks are worked out from `size` and never from `whole`, so the two arguments must agree.
Breakable Building(const Shape& whole, Vec3 size, Color walls, Color roof) {
    constexpr float kRoof = 0.45f;
    constexpr float kWall = 0.7f;
    // A third of the width, set a third off centre, reaches just to the corner. The ring of two
    // puts the other stump at the opposite corner.
    const Shape stumps = Box({size.x / 3, 0.9f, kWall}, walls).Roughened(0.2f).At(size.x / 3, 0, (size.z - kWall) / 2);
    const Shape floor = Box({size.x, 0.1f, size.z}, walls.Shaded(0.55f));
    Breakable building{
        MakePart("Intact", whole.Without(-kUp).Shaded(0.88f)), MakePart("Remains", floor + stumps.Ring(2)), {}};
    for (const float side : {-0.5f, 0.5f}) {
        // Keeps the outer faces on the footprint: for a depth of 6.6, the walls are centred 2.95
        // from the middle and end at 3.3.
        AddBlocks(building, {size.x, size.y, kWall}, {0, 0, side * (size.z - kWall)}, {3, 2, 1}, walls);
        // Shorter by two wall thicknesses, so that the side walls fit between the front and back
        // ones without overlapping at the corners.
        AddBlocks(building, {kWall, size.y, size.z - 2 * kWall}, {side * (size.x - kWall), 0, 0}, {1, 2, 2}, walls);
    }
    AddBlocks(building, {size.x, kRoof, size.z}, {0, size.y, 0}, {3, 1, 3}, roof);
    // A third of the width in a single column gives blocks of the same size as those of the slab
    // below.
    AddBlocks(building, {size.x / 3, kRoof, size.z}, {0, size.y + kRoof, 0}, {1, 1, 3}, roof);
    return building;
}

// A tower on four timber legs, which break in two. The caller adds the pieces of whatever stands on them.
Breakable OnStilts(const Shape& whole, float reach, float height) {
    const Shape stumps = Box({0.36f, 0.5f, 0.36f}, kCharred).Roughened(0.08f).At(reach, 0, reach).Ring(4);
    Breakable tower{MakePart("Intact", whole), MakePart("Remains", stumps), {}};
    for (const float x : {-reach, reach}) {
        for (const float z : {-reach, reach}) AddBlocks(tower, {0.34f, height, 0.34f}, {x, 0, z}, {1, 2, 1}, kWoodDark);
    }
    return tower;
}

}  // namespace

const Breakable& Barricade() {
    static const Breakable barricade = [] {
        Breakable wall;
        Shape whole;
        const Shape bag = Sandbag(kCanvas).At(0, 0, 0.3f);
        // Puts the same shape into the whole and into the pieces, so that the two can't drift
        // apart.
        const auto add = [&](const Shape& piece) {
            whole += piece;
            wall.pieces.push_back(MakePiece("Piece", piece));
        };
        for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) add(bag.At(x, 0, 0));
        // Shifted by half a bag, so that each one lies over a joint of the row below.
        for (const float x : {-1.0f, 0.0f, 1.0f}) add(bag.At(x, kSandbagSize.y, 0));
        for (const float x : {-1.6f, 1.6f}) add(Box({0.28f, 1.55f, 0.28f}, kWoodDark).At(x, 0, -0.4f));

        const Shape stripes = Patch(0.36f, 0.42f, kInk).Row(5, {0.76f, 0, 0}).At(0, 0.21f, 0.08f + kProud).Ring(2);
        add((Box({4, 0.42f, 0.16f}, kHazard) + stripes).At(0, 0.95f, -0.15f));
        // Has to follow the last `add`, because `whole` grows with each call.
        wall.whole = MakePart("Intact", whole);
        return wall;
    }();
    return barricade;
}

const Breakable& BreakableFarmhouse() {
    constexpr Vec3 kSize{5.4f, 3.2f, 6.6f};
    static const Breakable house = Building(Farmhouse(kSize, kLimewash, kTile), kSize, kLimewash, kTile);
    return house;
}

const Breakable& BreakableAdobe() {
    constexpr Vec3 kSize{6, 3.4f, 6};
    // The 0.45 equals kRoof in Building. The dome belongs to the whole shape only; no block is cut
    // for it.
    static const Breakable house =
        Building(MudHouse(kSize) + Dome(8, 1.7f, 1.6f, kPlaster).At(0, kSize.y + 0.45f, 0), kSize, kAdobe, kSandstone);
    return house;
}

const Breakable& BreakableWarehouse() {
    constexpr Vec3 kSize{7, 3.8f, 9};
    static const Breakable store = Building(Storehouse(kSize, kRust), kSize, kRust, kSlate);
    return store;
}

const Breakable& WaterTower() {
    static const Breakable tower = [] {
        constexpr float kLegs = 4.2f;
        constexpr float kTankHeight = 2.4f;
        // The tank has a radius of 1.9 too, so without kProud the hoops would lie in its surface
        // and flicker.
        const Shape hoops = Band(8, 1.9f + kProud, 0.18f, kGunmetal).Row(2, {0, 1.3f, 0}).At(0, 1.1f, 0);
        const Shape tank =
            Prism(8, 1.9f, kTankHeight, kWood) + hoops + Cone(8, 2.2f, 1.1f, kSlate).At(0, kTankHeight, 0);
        Breakable result =
            OnStilts(Trestle(1.5f, 1.1f, kLegs, 2, 0.38f, kWoodDark) + tank.At(0, kLegs, 0), 1.3f, kLegs);
        // The round tank comes down as nine upright blocks on a square footprint.
        AddBlocks(result, {3, kTankHeight, 3}, {0, kLegs, 0}, {3, 1, 3}, kWood);
        return result;
    }();
    return tower;
}

const Breakable& GuardTower() {
    static const Breakable tower = [] {
        constexpr float kPlatform = 0.25f;
        // Leaves room for the platform, so that its top comes level with kGuardTowerFloor.
        constexpr float kLegs = kGuardTowerFloor - kPlatform;
        Breakable result = OnStilts(LookoutTower(kGuardTowerFloor), 1.25f, kLegs);
        AddBlocks(result, {kLookoutWidth, kPlatform, kLookoutWidth}, {0, kLegs, 0}, {3, 1, 2}, kWoodLight);
        return result;
    }();
    return tower;
}

const Breakable& Bridge() {
    static const Breakable bridge = [] {
        constexpr int kBays = 6;
        constexpr float kBay = kBridgeLength / kBays;
        constexpr float kDeck = 0.5f;
        constexpr float kPier = 2;
        constexpr float kTruss = 1.7f;
        constexpr float kEdge = kBridgeWidth / 2 - 0.2f;
        // The braces peak in the middle of each bay, so the top chord stops half a bay short of
        // either end of the bridge.
        constexpr float kChordEnd = (kBridgeLength - kBay) / 2;

        // The planks stand a little proud, so that they show where the ends rest on the banks.
        const Shape deck = Box({kBridgeWidth, kDeck, kBridgeLength}, kWoodDark).At(0, -kDeck + kProud, 0);
        const Shape planks =
            FacingUp(Patch(kBridgeWidth - 0.2f, 0.88f, kWoodLight)).Row(16, kForward).At(0, 2 * kProud, 0);
        const Shape braces = Rod({0, 0, kBay / 2}, {0, kTruss, 0}, 0.28f, kTile).Ring(2).Row(kBays, {0, 0, kBay});
        const Shape chords = Beam({0, kTruss, -kChordEnd}, {0, kTruss, kChordEnd}, 0.3f, kTile) +
                             Beam({0, 0.1f, -kBridgeLength / 2}, {0, 0.1f, kBridgeLength / 2}, 0.4f, kTile);
        // The feet are at -2.5, so a height of 2 brings the piers up to the underside of the deck
        // at -0.5.
        const auto piers = [](float height) {
            return Box({kBridgeWidth + 0.8f, height, 1.2f}, kStone).Row(2, {0, 0, 2 * kBay}).At(0, -kDeck - kPier, 0);
        };

        Breakable span{MakePart("Intact", deck + planks + (braces + chords).At(kEdge, 0, 0).Mirrored() + piers(kPier)),
                       MakePart("Remains", piers(kPier).Roughened(0.25f)),
                       {}};
        // Three blocks to a bay make 18; the two edge beams add six each, for 30 pieces in all.
        AddBlocks(span, {kBridgeWidth, kDeck, kBridgeLength}, {0, -kDeck, 0}, {3, 1, kBays}, kWoodLight);
        for (const float x : {-kEdge, kEdge})
            AddBlocks(span, {0.3f, 0.3f, kBridgeLength}, {x, 0, 0}, {1, 1, kBays}, kTile);
        return span;
    }();
    return bridge;
}

}  // namespace Content::Models
