/*
 * Assembles the ordinary soldiers of both armies. SoldierDesign picks a uniform by army and starts
 * from the Humanoid rig, then fills in torso, head, arms and leg. The role decides the right arm
 * and the hat: ArmedArm chooses a weapon, joins it to an arm and reports where its muzzle is, and
 * Headgear picks the matching hat. Most weapons are drawn along z around their own origin and pass
 * through Held, which moves them into the hands and finds the muzzle from the shape's extent.
 */
#include "content/models/Anatomy.h"

namespace Content::Models {
namespace {

using namespace Modelling;

struct Uniform {
    Color cloth;
    Color sleeves;
    Color trousers;
};

constexpr Uniform kAlliedUniform{kAlly, kAllyLight, kAllyDark};
constexpr Uniform kEnemyUniform{kEnemy, kEnemyLight, kEnemyDark};

// Every weapon is held by the same two hands, so that all of an army share one left arm.
constexpr Vec3 kTriggerHand{0.3f, 0.94f, 0.42f};
constexpr Vec3 kSupportHand{0.1f, 0.95f, 0.62f};
// Where a gun's own origin lands: 0.12 above the trigger hand and 0.12 behind it. It applies to
// weapons that give Held no other rest.
constexpr Vec3 kGunRest{0.22f, 1.06f, 0.3f};

// A weapon in its place in the model.
struct SmallArm {
    Shape shape;
    // In the model's coordinates, not the gun's, so it can go straight into the figure's design.
    Vec3 muzzle;
};

// Takes a gun drawn along +z from the trigger, and puts it in the hands.
SmallArm Held(const Shape& gun, Vec3 rest = kGunRest) { return {gun.At(rest), rest + kForward * gun.Extent().max.z}; }

// A bar along z whose rear end is buried in something else.
Shape GunSection(float width, float height, float from, float to, Color color) {
    // The box is built standing up, with its length along y, and Forward then lays it along z. The
    // rear end is still the underside when it is left out, so Without has to come before Forward.
    // A section from 0.62 to 1.05 is 0.43 long and begins at z = 0.62.
    return Box({width, to - from, height}, color).Without(-kUp).Forward().At(0, 0, from);
}

SmallArm Rifle() {
    const Shape body = GunSection(0.17f, 0.24f, -0.1f, 0.62f, kGunmetal);
    const Shape barrel = GunSection(0.11f, 0.11f, 0.62f, 1.05f, kRubber);
    // The foremost point sets the muzzle: the barrel ends at 1.05 and the gun rests at z = 0.3, so
    // shots leave at z = 1.35. Anything added in front of the barrel would move that point too.
    return Held(body + barrel);
}

SmallArm SniperRifle() {
    const Shape stock = GunSection(0.14f, 0.18f, -0.1f, 0.65f, kWood);
    const Shape barrel = GunSection(0.08f, 0.08f, 0.65f, 1.55f, kRubber);
    const Shape scope = Beam({0, 0.17f, 0.1f}, {0, 0.17f, 0.55f}, 0.14f, kInk);
    return Held(stock + barrel + scope);
}

SmallArm Blunderbuss() {
    const Shape stock = GunSection(0.2f, 0.22f, -0.1f, 0.35f, kWoodDark);
    const Shape barrel = Lathe(6, {{0.1f, 0.35f}, {0.11f, 0.65f}, {0.23f, 0.9f}}, kSilver).Forward();
    // The barrel's profile stops at its widest ring, so a dark disc of the same radius fills the
    // mouth.
    return Held(stock + barrel + Disc(6, 0.23f, kInk).At(0, 0, 0.9f));
}

SmallArm Minigun() {
    const Shape body = GunSection(0.3f, 0.32f, -0.1f, 0.4f, kRubber);
    const Shape barrels = Lathe(6, {{0.14f, 0.4f}, {0.14f, 1.15f}, {0, 1.15f}}, kSteel).Forward();
    // The box's inner side lies at x = 0.26 - 0.11 = 0.15, exactly on the body's side, so that
    // hidden face is left out.
    const Shape ammunition = Box({0.22f, 0.3f, 0.3f}, kHazard).Without(-kRight).At(0.26f, -0.24f, 0.22f);
    return Held(body + barrels + ammunition);
}

SmallArm RocketLauncher() {
    // Profile heights become distances along z after Forward, so the tube reaches 0.75 behind the
    // rest point and the warhead 1.25 ahead. It rests on the shoulder at y = 1.4 instead of in the
    // usual place.
    const Shape tube = Lathe(5, {{0, -0.75f}, {0.21f, -0.75f}, {0.13f, 0.7f}}, kOlive);
    const Shape warhead = Lathe(5, {{0.12f, 0.7f}, {0.23f, 0.86f}, {0, 1.25f}}, kHazard);
    return Held((tube + warhead).Forward(), {0.52f, 1.4f, 0});
}

SmallArm HandGrenade(Vec3 hand) {
    // A grenade has no barrel, so the middle of the ball serves as the muzzle and Held is not
    // used. The ball sits 0.2 above the hand.
    const Vec3 middle = hand + Vec3(0, 0.2f, 0.04f);
    const Shape fuse = Lathe(4, {{0.1f, 0.16f}, {0, 0.42f}}, kHazard);
    return {(Ball(0.25f, kRubber) + fuse).At(middle), middle};
}

Shape ArmedArm(Role role, const Uniform& uniform, Vec3& muzzle) {
    constexpr Vec3 kThrowingHand{0.68f, 1.3f, 0.4f};
    constexpr Vec3 kLauncherHand{0.52f, 1.18f, 0.46f};
    // Writes the weapon's muzzle through the caller's reference and returns the arm and weapon as
    // one shape, so the two outputs come from the same weapon.
    const auto holding = [&](Vec3 hand, const SmallArm& weapon) {
        muzzle = weapon.muzzle;
        return Arm(kShoulder, hand, uniform.sleeves, kSkin) + weapon.shape;
    };
    switch (role) {
        case Role::Regular: return holding(kTriggerHand, Rifle());
        case Role::Sniper: return holding(kTriggerHand, SniperRifle());
        case Role::Shotgun: return holding(kTriggerHand, Blunderbuss());
        // The same point goes to the arm and the grenade, which keeps the ball in the hand.
        case Role::Grenade: return holding(kThrowingHand, HandGrenade(kThrowingHand));
        case Role::Mg: return holding(kTriggerHand, Minigun());
        case Role::Rpg: return holding(kLauncherHand, RocketLauncher());
    }
    // Reached only by a value outside the cases above; the arm is then empty and the muzzle keeps
    // its earlier value.
    return {};
}

// The hat is most of what shows from above, so it tells the role as much as the weapon does.
Shape Headgear(Role role, Color color) {
    // Here y = 0 is the brow, because SoldierDesign lifts the finished hat by kBrow. Negative
    // heights reach down over the face, and the negative pitch tips the front edge up.
    Shape helmet = Lathe(7, {{0.52f, -0.05f}, {0.44f, 0.21f}, {0.25f, 0.38f}, {0, 0.38f}}, color).Pitched(-7);
    switch (role) {
        case Role::Regular: return helmet;
        case Role::Sniper: {
            // The three parts of the hat stack: the brim ends at radius 0.34 and height 0.09, the
            // band fills 0.09 to 0.19, and the crown starts at 0.19 with the same radius.
            const Shape brim = Lathe(7, {{0.62f, -0.01f}, {0.34f, 0.09f}}, color);
            const Shape band = Band(7, 0.34f, 0.1f, kLeafDark).At(0, 0.09f, 0);
            return (brim + band + Lathe(7, {{0.34f, 0.19f}, {0, 0.4f}}, color)).Pitched(-9);
        }
        case Role::Shotgun: {
            const Shape cap = Box({0.66f, 0.3f, 0.62f}, color).Without(-kUp).Tapered(0.85f);
            return cap + Wedge({0.58f, 0.1f, 0.3f}, kPlaster).At(0, 0, 0.44f);
        }
        case Role::Grenade: {
            const Shape goggles = Box({0.56f, 0.17f, 0.16f}, kHazard).Without(-kForward).At(0, 0.06f, 0.36f);
            return Dome(8, 0.49f, 0.44f, color).At(0, -0.02f, 0) + goggles;
        }
        case Role::Mg: {
            const Shape crest = Box({0.16f, 0.44f, 0.7f}, kSilver).Without(-kUp).Tapered(1, 0.8f);
            // The crest starts inside the helmet at 0.06 and is 0.44 tall, so only its top 0.12
            // shows above the helmet's 0.38.
            return (Box({0.84f, 0.38f, 0.8f}, color).Tapered(0.78f) + crest.At(0, 0.06f, 0)).At(0, -0.04f, 0);
        }
        case Role::Rpg: {
            const Shape band = Box({0.64f, 0.12f, 0.6f}, kPlaster).Without(-kUp);
            const Shape beret = Lathe(6, {{0.34f, 0}, {0.48f, 0.12f}, {0.28f, 0.27f}, {0, 0.27f}}, color);
            return band.At(0, -0.03f, 0) + beret.Rolled(10).At(-0.04f, 0.05f, 0);
        }
    }
    return {};
}

// The player mostly sees the allies from behind.
Shape Backpack() {
    constexpr Vec3 kSize{0.52f, 0.44f, 0.22f};
    // The star faces forward until the half turn puts it on the back of the pack.
    const Shape badge = Star(0.2f, kPlaster).Yawed(180).At(0, kSize.y / 2, -kSize.z / 2 - kProud);
    // Moving the pack by half its depth beyond the chest puts its front face right against the
    // back, so that face is left out.
    return (Box(kSize, kAllyDark).Without(kForward) + badge).At(0, 0.78f, -kChestFront - kSize.z / 2);
}

// The enemy goes masked, so that the sides differ in more than colour.
Shape SoldierFace(Army army) {
    if (army == Army::Allied) return Face(kSkin) + Eyes(kInk);
    // The strip of skin lies over the mask, so the eyes move one kProud further out to stay in
    // front of it.
    return Face(kRubber) + OnFace(Patch(0.52f, 0.2f, kSkin), 0, 1.5f) + Eyes(kInk).At(0, 0, kProud);
}

}  // namespace

FigureDesign SoldierDesign(Army army, Role role) {
    const Uniform& uniform = army == Army::Allied ? kAlliedUniform : kEnemyUniform;
    FigureDesign soldier = Humanoid();
    soldier.armsCastShadows = army == Army::Allied;
    soldier.torso = Trunk(uniform.cloth, kRubber);
    // Must follow the assignment of the torso, which would otherwise replace the pack.
    if (army == Army::Allied) soldier.torso += Backpack();
    soldier.head = SoldierFace(army) + Headgear(role, uniform.cloth).At(0, kBrow, 0);
    // This arm is built directly at the negative x shoulder and does not depend on the role.
    soldier.leftArm = Arm({-kShoulder.x, kShoulder.y, 0}, kSupportHand, uniform.sleeves, kSkin);
    // Also fills in soldier.muzzle, which ArmedArm takes by reference.
    soldier.rightArm = ArmedArm(role, uniform, soldier.muzzle);
    soldier.rightLeg = Leg(uniform.trousers, kRubber);
    return soldier;
}

}  // namespace Content::Models
