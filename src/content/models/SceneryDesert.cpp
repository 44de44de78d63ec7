/*
 * Builds the desert scenery out of shared modelling primitives. Each builder returns a finished
 * shape, or a whole design where something moves, and DesertScenery pairs the shapes with their
 * names. Awning is the one helper drawn here that two builders share. Parts are placed by plain
 * offsets with y up, so a changed size has to be followed through to whatever rests on it.
 */
#include "content/models/SceneryDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// A striped sheet on two poles, sloping down towards +z from its back edge at z = 0.
Shape Awning(float width, float depth, Color color) {
    // MarketStall repeats this height as a literal for its back poles, so change both together.
    constexpr float kBack = 2.6f;
    constexpr float kFront = 2.1f;
    // Five stripes fill the width: three in the given colour and two plaster ones, each row
    // stepping by two stripes so that they interleave. With a width of 3 a stripe is 0.6, the
    // coloured ones centre on -1.2, 0 and 1.2, the plaster ones on -0.6 and 0.6, and the outer
    // edges land at 1.5, where the poles stand.
    const float stripe = width / 5;
    const auto strip = [&](Color paint) {
        const float x = stripe / 2;
        return Sheet({{-x, kBack, 0}, {-x, kFront, depth}, {x, kFront, depth}, {x, kBack, 0}}, paint).TwoSided();
    };
    const Vec3 step{2 * stripe, 0, 0};
    const Shape poles = Rod({width / 2, 0, depth}, {width / 2, kFront, depth}, 0.15f, kWoodDark).Mirrored();
    return strip(color).Row(3, step) + strip(kPlaster).Row(2, step) + poles;
}

Shape AdobeHouse() {
    constexpr Vec3 kSize{5.4f, 3, 4.8f};
    // The awning's back edge is its own z = 0, so moving it by half the house's depth hangs it on
    // the front wall.
    const Shape stairhead = Box({2, 1.6f, 1.9f}, kAdobe).Topped(kPlaster).At(-1.2f, kSize.y + 0.4f, -1);
    return MudHouse(kSize) + stairhead + Awning(3, 1.6f, kTeal).At(0, 0, kSize.z / 2);
}

Shape AdobeTower() {
    constexpr Vec3 kSize{3.4f, 6.5f, 3.4f};
    return MudHouse(kSize) + Dome(8, 1.45f, 1.9f, kTeal).At(0, kSize.y + 0.45f, 0);
}

Shape RuinWall() {
    const auto stretch = [](float x, float width, float height) {
        return Box({width, height, 0.7f}, kAdobe).At(x, 0, 0);
    };
    // The stretches overlap by 0.05 to leave no gap: the first ends at x = -0.6 and the second
    // begins at -0.65. The fallen block is added after the roughening and so keeps its straight
    // faces.
    return (stretch(-1.3f, 1.4f, 2.4f) + stretch(0, 1.3f, 1.5f) + stretch(1.3f, 1.4f, 0.8f)).Roughened(0.12f) +
           Box({0.7f, 0.4f, 0.5f}, kSandstone).Yawed(30).At(0.8f, 0, 1);
}

Shape RuinArch() {
    const auto column = [](float height) {
        return Box({1.2f, 0.4f, 1.2f}, kAdobe) + Prism(6, 0.48f, height, kPlaster);
    };
    // The lintel spans x = -2.9 to 1.3, which covers the two tall columns at -2.2 and 0.6, and its
    // base at 3.6 sinks 0.1 into their tops at 3.7. The short column at x = 3 stands clear of it.
    const Shape lintel = Box({4.2f, 0.7f, 1.1f}, kAdobe).Roughened(0.1f).At(-0.8f, 3.6f, 0);
    return column(3.7f).Row(2, {2.8f, 0, 0}).At(-0.8f, 0, 0) + column(1.5f).At(3, 0, 0) + lintel;
}

SceneryDesign OilPump() {
    constexpr Vec3 kFulcrum{0, 3, 0};
    const Shape frame = Rod({0.7f, 0, 0.7f}, kFulcrum, 0.24f, kGunmetal).Ring(4);
    const Shape horseHead =
        Extrusion({{2, 0.6f}, {2.7f, 0.3f}, {2.8f, -0.5f}, {2.4f, -1.1f}, {2, -0.3f}}, 0.55f, kRust);
    // The beam and horse head are drawn around the origin and then moved to the fulcrum, while the
    // rods are already in model coordinates. All of them go into one part that pivots on the
    // fulcrum, so they nod together and the frame and crank stay still.
    const Shape beam = (Beam({0, 0, -2.2f}, {0, 0, 2.1f}, 0.4f, kOchre) + horseHead).At(kFulcrum);
    const Shape crank = Prism(6, 0.85f, 0.9f, kRust).Sideways().Centered().At(0, 1, -1.9f);
    // The front rod runs down to y = -0.7 to keep its end hidden. A 12 degree tilt about the
    // fulcrum lifts that end only to about y = -0.07.
    const Shape rods =
        Rod({0, -0.7f, 2.65f}, {0, 3, 2.65f}, 0.12f, kSteel) + Rod({0, 1, -2}, {0, 3, -2}, 0.18f, kSteel);
    const Motion nodding{.axis = kRight, .seconds = 3.5f, .swing = 12};
    return {
        "OilPump", Box({2, 0.25f, 6}, kConcrete) + frame + crank, {{MakePart("Beam", beam + rods, kFulcrum), nodding}}};
}

Shape OilDerrick() {
    constexpr float kHeight = 10;
    return Box({4.4f, 0.5f, 4.4f}, kConcrete) + Trestle(1.8f, 0.45f, kHeight, 4, 0.32f, kRust) +
           Box({1.6f, 0.7f, 1.6f}, kOchre).At(0, kHeight, 0) + Rod(kZero, kUp * kHeight, 0.3f, kGunmetal);
}

Shape MarketStall() {
    const Shape wares = Dome(4, 0.5f, 0.4f, kOchre).Row(3, {0.85f, 0, 0}).At(0, 0.9f, 0);
    // Awning brings only its front poles, so the stall adds a pair under the back edge, which the
    // shift of -1.1 puts at z = -1.1.
    const Shape backPoles = Rod({1.5f, 0, -1.1f}, {1.5f, 2.6f, -1.1f}, 0.15f, kWoodDark).Mirrored();
    return Awning(3, 2.2f, kBarn).At(0, 0, -1.1f) + backPoles + (Box({2.7f, 0.9f, 1}, kWood) + wares).At(0, 0, 0.9f);
}

}  // namespace

std::vector<SceneryDesign> DesertScenery() {
    // OilPump returns a complete design because it has a moving part; the other entries leave that
    // list empty.
    return {
        {"AdobeHouse", AdobeHouse()},
        {"AdobeTower", AdobeTower()},
        {"RuinWall", RuinWall()},
        {"RuinArch", RuinArch()},
        OilPump(),
        {"OilDerrick", OilDerrick()},
        {"MarketStall", MarketStall()},
    };
}

}  // namespace Content::Models
