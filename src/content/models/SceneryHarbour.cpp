/*
 * Builds the snowy and seaside scenery: containers, a crane, a lighthouse, a pier, a boat and some
 * winter pieces. HarbourScenery names the results of the builders and adds a cabin and a warehouse
 * from shared house shapes. Container is used both alone and inside ContainerStack, and both read
 * its size from one constant, so resizing it also moves its details and lifts the upper container.
 */
#include "content/models/SceneryDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

constexpr Vec3 kContainerSize{2.5f, 2.5f, 6};

Shape Snowman() {
    const Shape eyes = Patch(0.1f, 0.1f, kInk).At(0.15f, 1.82f, 0.42f).Mirrored();
    const Shape carrot = Lathe(3, {{0.1f, 0}, {0, 0.5f}}, kFlame).Forward().At(0, 1.66f, 0.35f);
    const Shape hat = Prism(5, 0.32f, 0.45f, kRubber).Tapered(0.8f).At(0, 1.98f, 0);
    // The balls overlap between y = 1.18 and 1.4, and the scarf's band from 1.22 to 1.4 covers
    // that joint.
    return Ball(0.8f, kSnow).At(0, 0.6f, 0) + Band(5, 0.42f, 0.18f, kBarn).At(0, 1.22f, 0) +
           Ball(0.5f, kSnow).At(0, 1.68f, 0) + eyes + carrot + hat;
}

Shape Container(Color color) {
    const Shape ribs = Patch(0.3f, 2.1f, color.Shaded(0.8f)).Row(5, {1.1f, 0, 0});
    const Shape doors = Patch(0.95f, 2.1f, color.Shaded(0.8f)).Row(2, {1.15f, 0, 0});
    // The drift stays within the roof: its half width of 1.1 is under 1.25, and stretched by 2.2
    // and shifted by -0.4 it spans z = -2.82 to 2.02 on a roof that ends at -3 and 3.
    const Shape drift = Lathe(7, {{1.1f, 0}, {0, 0.35f}}, kSnow).Scaled({1, 1, 2.2f}).At(0, kContainerSize.y, -0.4f);
    return Box(kContainerSize, color) + OnBothSides(ribs, kContainerSize.x / 2, kContainerSize.y / 2, 0) +
           doors.At(0, kContainerSize.y / 2, kContainerSize.z / 2 + kProud) + drift;
}

Shape ContainerStack() {
    // Offsets of 1.35 against a half width of 1.25 leave a gap of 0.2 between the lower two. These
    // offsets are literals and do not follow kContainerSize.
    return Container(kTeal).At(-1.35f, 0, 0) + Container(kSlate).At(1.35f, 0, 0.4f) +
           Container(kOchre).Yawed(6).At(-0.3f, kContainerSize.y, 0);
}

Shape Crane() {
    constexpr float kDeck = 7;
    constexpr Vec3 kJibTip{0, 12, 8};
    constexpr Vec3 kMastTop{0, 12, -1};
    // The cab is 3.8 deep and centred on z = -0.4, so its front face is at 1.5, where the window
    // goes.
    const Shape cab = Box({2.6f, 2, 3.8f}, kOchre).Topped(kSnow).At(0, kDeck, -0.4f) +
                      Patch(2, 0.8f, kWindow).At(0, kDeck + 1.3f, 1.5f + kProud);
    const Shape jib =
        Beam({0, kDeck + 1.8f, 0.5f}, kJibTip, 0.55f, kOchre) + Rod({0, kDeck, -1}, kMastTop, 0.4f, kOchre);
    // The cable ends 4.5 below the jib's tip. The hook's base is 5.0 below and it is 0.6 tall, so
    // the cable runs 0.1 into it.
    const Shape cables = Rod(kMastTop, kJibTip, 0.12f, kRubber) + Rod(kJibTip, kJibTip - kUp * 4.5f, 0.12f, kRubber);
    const Shape hook = Box(Vec3(0.6f), kRust).At(kJibTip - kUp * 5.0f);
    return Trestle(1.9f, 1.1f, kDeck, 2, 0.55f, kOchre) + cab + jib + cables + hook;
}

Shape Lighthouse() {
    constexpr int kStripes = 5;
    constexpr float kStripe = 1.8f;
    constexpr float kGallery = kStripes * kStripe;
    Shape shaft;
    // Even bands are plaster, so with an odd count the shaft is light at both ends. Each band
    // starts where the last one stopped, and five of 1.8 bring the gallery to y = 9.
    for (int i = 0; i < kStripes; ++i) {
        shaft += Band(8, 2, kStripe, i % 2 == 0 ? kPlaster : kBarn).At(0, kStripe * static_cast<float>(i), 0);
    }
    const Shape lantern =
        Prism(8, 1.8f, 0.35f, kGunmetal) + Band(6, 1, 1.7f, kLamp) + Cone(6, 1.45f, 1.1f, kBarn).At(0, 1.7f, 0);
    // The taper is applied to the joined shaft so that one slope runs through all the stripes.
    // Tapering each band alone would leave a step at every joint.
    return Prism(6, 2.9f, 0.6f, kStone).Topped(kSnow) + shaft.Tapered(0.62f) + lantern.At(0, kGallery, 0);
}

Shape Pier() {
    // Eight planks of 1.1 at a pitch of 1.25 leave gaps of 0.15 and end at z = 4.925, just inside
    // the deck's 5. The deck's underside is y = 0, and the piles reach 2 below it.
    const Shape planks = FacingUp(Patch(3.2f, 1.1f, kWoodLight)).Row(8, {0, 0, 1.25f}).At(0, 0.3f + kProud, 0);
    const Shape piles = Prism(4, 0.3f, 2.9f, kWoodDark).Topped(kSnow).Row(3, {0, 0, 4.5f}).At(1.7f, -2, 0).Mirrored();
    return Box({3.3f, 0.3f, 10}, kWoodDark) + planks + piles;
}

Shape FishingBoat() {
    // The plan's points are (z, x), with the bow at 3.1.
    const std::vector<Vec2> plan{{-2.8f, -1}, {1.2f, -1.1f}, {3.1f, 0}, {1.2f, 1.1f}, {-2.8f, 1}};
    // Rolling turns the extrusion's 1.5 thickness upright and puts the deck at y = 0.75, half of
    // it, where the wheelhouse stands. The taper must come after the roll, since it widens the
    // hull towards the deck.
    const Shape hull = Extrusion(plan, 1.5f, kTeal).Rolled(90).Tapered(1.2f, 1.12f).Topped(kWoodLight);
    // The window band is 0.06 larger than the cabin each way, so it stands 0.03 proud of all four
    // walls.
    const Shape wheelhouse = Sleeve({1.5f, 1.4f, 1.6f}, kPlaster) +
                             Sleeve({1.56f, 0.45f, 1.66f}, kWindow).At(0, 0.8f, 0) +
                             Box({1.8f, 0.18f, 1.9f}, kBarn).At(0, 1.4f, 0);
    const Shape mast =
        Rod({0, 0.7f, 1.1f}, {0, 4, 1.1f}, 0.18f, kWoodDark) + Rod({0, 1.6f, 1.1f}, {0, 2.8f, 3}, 0.13f, kWoodDark);
    return hull + wheelhouse.At(0, 0.75f, -1.2f) + mast;
}

}  // namespace

std::vector<SceneryDesign> HarbourScenery() {
    return {
        {"Snowman", Snowman()},
        {"Cabin", Farmhouse({4.8f, 2.7f, 5.6f}, kWood, kBarn, Season::Winter)},
        {"Warehouse", Storehouse({8, 4.2f, 12}, kTeal)},
        {"ContainerOrange", Container(kTile)},
        {"ContainerTeal", Container(kTeal)},
        {"ContainerStack", ContainerStack()},
        {"Crane", Crane()},
        {"Lighthouse", Lighthouse()},
        {"Pier", Pier()},
        {"FishingBoat", FishingBoat()},
    };
}

}  // namespace Content::Models
