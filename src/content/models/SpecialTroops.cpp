/*
 * Assembles the robots, cyborgs, skeleton, dragon and other special figures. Those of roughly
 * human build start from Humanoid or a finished soldier and replace parts, while the rest start
 * from an empty design and set their own hip, neck and shoulder before drawing the limbs that read
 * them. Parts for the left are mostly drawn on the right and flipped. Muzzles are written as
 * separate points, so they have to be kept in step with the weapon's length and position by hand.
 */
#include "content/models/Anatomy.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// A fat gun that starts at `from`, points along +z and glows at its mouth.
Shape EnergyCannon(Vec3 from, float radius, float length) {
    // The dark body stops at 0.85 of the length, and a thinner glowing barrel runs through it to
    // the full length, so only its last 0.15 shows as the mouth. Its rear face is buried in the
    // body and is left out. Callers use the full length to place the muzzle.
    const Shape body = GunBarrel(radius, length * 0.85f, kGunmetal);
    const Shape coil = Band(6, radius * 1.15f, length * 0.2f, kSilver).Forward().At(0, 0, length * 0.45f);
    return (body + coil + GunBarrel(radius * 0.7f, length, kEnergy).Without(-kForward)).At(from);
}

// Armours a design's right shoulder.
Shape Pauldron(Vec3 shoulder, float size, Color color) { return Ball(size, color).At(shoulder + kUp * 0.06f); }

// A machine's leg whose knee bends backwards, like a bird's.
Shape BirdLeg(Vec3 hip, float thickness) {
    // The knee's place follows from the hip's height alone: a hip at 2.15 puts it at y = 1.12 and
    // z = -0.52. A negative z puts it behind the hip, which gives the backward bend.
    const Vec3 knee{hip.x, hip.y * 0.52f, -hip.y * 0.24f};
    const Vec3 ankle{hip.x, 0.1f, 0};
    // The foot's size scales with the thickness: at 0.19 it is about 0.32 wide, 0.23 high and 0.65
    // long. The ankle at 0.1 ends inside it.
    const Shape foot = Wedge(Vec3(1.7f, 1.2f, 3.4f) * thickness, kAlly).At(hip.x, 0, thickness * 0.6f);
    return Beam(hip, knee, thickness * 1.25f, kSilver) + Ball(thickness * 1.05f, kHazard).At(knee) +
           Beam(knee, ankle, thickness * 0.8f, kGunmetal) + foot;
}

}  // namespace

// The enemy's wind-up soldier, all boxes, with a key in its back.
FigureDesign TinRobotDesign() {
    constexpr Vec3 kElbow{0.52f, 1.02f, 0};
    const Shape lid = Box({0.7f, 0.2f, 0.66f}, kEnemy).At(0, kBrow, 0);
    const Shape aerial = Lathe(4, {{0.03f, 0}, {0.03f, 0.2f}, {0.12f, 0.3f}, {0, 0.42f}}, kHazard).At(0, 1.88f, 0);
    const Shape grille = OnFace(Patch(0.34f, 0.07f, kInk), 0, 1.37f);
    // kUp is used here as a point, (0, 1, 0), so the shaft starts inside the body and runs back to
    // the key.
    const Shape key = Box({0.6f, 0.3f, 0.07f}, kGold).At(0, 0.88f, -0.5f) + Rod(kUp, {0, 1, -0.5f}, 0.1f, kGold);

    FigureDesign robot = Humanoid();
    robot.torso = Trunk(kEnemy, kGunmetal) + key;
    robot.head = Face(kSteel) + Eyes(kHazard) + grille + lid + aerial;
    robot.SetArms(Box(Vec3(0.36f), kEnemyDark).At(0.52f, 0.94f, 0) +
                  Beam(kElbow, kElbow + kForward * 0.8f, 0.18f, kSteel));
    robot.rightLeg = Leg(kSteel, kEnemyDark);
    // Repeats the end of the gun beam above. It is set before Scaled because both are in unscaled
    // coordinates.
    robot.muzzle = kElbow + kForward * 0.8f;
    return robot.Scaled(1.1f);
}

// Slim and bright, with a cannon for a right arm.
FigureDesign BlasterCyborgDesign() {
    constexpr Vec3 kElbow{0.52f, 1.02f, 0};
    const Shape skull = Box({0.66f, 0.26f, 0.62f}, kAlly).Tapered(0.75f).At(0, kBrow, 0);
    const Shape fin = Wedge({0.1f, 0.36f, 0.66f}, kEnergy).At(0, 1.9f, -0.02f);
    const Shape core = Disc(6, 0.15f, kEnergy).At(0, 1.04f, kChestFront + kProud);
    const Shape armour = Pauldron(kShoulder, 0.25f, kAlly);

    FigureDesign cyborg = Humanoid();
    cyborg.torso = Trunk(kAlly, kSilver) + core;
    cyborg.head = Face(kSilver) + OnFace(Patch(0.52f, 0.13f, kEnergy), 0, 1.55f) + skull + fin;
    // The cannon's length of 1.05 must match the offset of the muzzle below.
    cyborg.rightArm = armour + EnergyCannon(kElbow, 0.19f, 1.05f);
    // Drawn at the right shoulder like the other arm, then flipped as a whole, armour included.
    cyborg.leftArm = (armour + Arm(kShoulder, {0.58f, 0.8f, 0.3f}, kSilver, kGunmetal)).Flipped();
    cyborg.rightLeg = Leg(kSilver, kAllyDark);
    cyborg.muzzle = kElbow + kForward * 1.05f;
    return cyborg.Scaled(1.08f);
}

// Dark and broad: one eye, horns, twin guns and a shield.
FigureDesign ShieldCyborgDesign() {
    constexpr Vec3 kElbow{0.56f, 1, 0};
    // The horn leans outwards on the right and is mirrored only after it has been moved, which
    // gives the pair.
    const Shape horns = Lathe(4, {{0.12f, 0}, {0, 0.5f}}, kGold).Rolled(-32).At(0.28f, 1.8f, 0).Mirrored();
    const Shape eye = OnFace(Disc(6, 0.15f, kEnergy), 0, 1.5f);
    const Shape armour = Pauldron(kShoulder, 0.3f, kGold);
    // The star lies on the front of the shield, one kProud beyond its 0.1 thickness.
    const Shape shield = Prism(6, 0.52f, 0.1f, kAlly).Forward() + Star(0.32f, kPlaster).At(0, 0, 0.1f + kProud);
    // The row puts the guns 0.11 to either side of the elbow. A single muzzle at the elbow's x
    // therefore lies midway between them, and the length of 1 matches its forward offset.
    const Shape twinGuns = EnergyCannon(kElbow, 0.11f, 1).Row(2, {0.22f, 0, 0});

    FigureDesign cyborg = Humanoid();
    cyborg.torso = Trunk(kAllyDark, kGold);
    cyborg.head = Face(kGunmetal) + eye + Dome(6, 0.5f, 0.36f, kAlly).At(0, kBrow, 0) + horns;
    cyborg.rightArm = armour + twinGuns;
    // Only the armour is flipped. The shield is already placed at negative x, so flipping it as
    // well would carry it to the gun's side.
    cyborg.leftArm = armour.Flipped() + shield.Yawed(-18).At(-0.48f, 0.92f, 0.36f);
    cyborg.rightLeg = Leg(kGunmetal, kAlly);
    cyborg.muzzle = kElbow + kForward;
    return cyborg.Scaled(1.15f);
}

// An old sea dog in a sash and a three-cornered hat, with a flintlock.
FigureDesign SkeletonDesign(Army army) {
    // The two armies' skeletons differ only in this colour, which dyes the sash and the hat.
    const Color cloth = army == Army::Allied ? kAlly : kEnemy;
    constexpr Vec3 kHand{0.42f, 1.04f, 0.52f};
    // The taper acts on the three stacked ribs together, so the cage widens towards the shoulders.
    const Shape ribs = Box({0.56f, 0.09f, 0.36f}, kBone).Row(3, {0, 0.17f, 0}).Tapered(1.3f, 1).At(0, 1.02f, 0);
    const Shape spine = Rod({0, 0.6f, 0}, kNeck, 0.16f, kBone) + Box({0.5f, 0.13f, 0.3f}, kBone).At(0, 0.6f, 0);
    const Shape sash = Box({0.5f, 0.14f, 0.44f}, cloth).At(0, 0.68f, 0);
    const Shape sockets = OnFace(Disc(6, 0.115f, kInk), 0.14f, 1.55f).Mirrored();
    // Three narrow dark strokes on the pale skull read as the gaps between teeth.
    const Shape teeth = OnFace(Patch(0.03f, 0.11f, kInk), 0, 1.34f).Row(3, {0.11f, 0, 0});
    const Shape hat =
        Prism(3, 0.55f, 0.2f, cloth).Tapered(1.15f).Yawed(180) + Dome(6, 0.28f, 0.44f, cloth.Shaded(0.7f));
    const Shape flintlock =
        Beam(kHand, kHand + kForward * 0.3f, 0.17f, kWoodDark) + GunBarrel(0.08f, 0.75f, kGold).At(kHand + kUp * 0.08f);
    // Draws an arm from the right shoulder, so the left one needs Flipped.
    const auto bone = [](Vec3 hand) { return Beam(kShoulder, hand, 0.12f, kBone) + Ball(0.13f, kBone).At(hand); };

    FigureDesign skeleton = Humanoid();
    skeleton.torso = ribs + spine + sash;
    skeleton.head =
        Box({kFaceSize.x, 0.5f, kFaceSize.z}, kBone).At(kNeck) + sockets + teeth + hat.Pitched(-6).At(0, 1.76f, 0);
    skeleton.rightArm = bone(kHand) + flintlock;
    skeleton.leftArm = bone({0.56f, 0.74f, 0.2f}).Flipped();
    skeleton.rightLeg =
        (Sleeve({0.13f, 0.66f, 0.13f}, kBone) + Wedge({0.24f, 0.18f, 0.44f}, kBone).At(0, 0, 0.1f)).At(kHip.x, 0, 0);
    // Matches the flintlock's barrel, which starts 0.08 above the hand and is 0.75 long: the point
    // is (0.42, 1.12, 1.27).
    skeleton.muzzle = kHand + Vec3(0, 0.08f, 0.75f);
    return skeleton;
}

// A crab of a machine. Each of the rig's legs carries the two legs of one side.
FigureDesign QuadraBotDesign() {
    FigureDesign bot;
    // The leg lambda, the head and the arms read these joints, so they must be set first.
    bot.hip = {0.45f, 0.8f, 0};
    bot.neck = {0, 1.15f, 0};
    bot.shoulder = {0.62f, 1.32f, 0};

    // Holds the design by reference and reads the hip when it is called. It is called for z = 0.55
    // and -0.55, and both results become the right leg.
    const auto leg = [&](float z) {
        const Vec3 knee{1, 0.92f, z};
        const Vec3 toe{1.15f, 0, z * 1.1f};
        // The shin is drawn along y and then aimed from knee to toe, so its length has to be the
        // distance between them, about 0.93 here. It starts 0.05 behind the knee to cover the end
        // of the thigh rod.
        const Shape shin = Lathe(4, {{0, -0.05f}, {0.22f, 0.12f}, {0.04f, Engine::Distance(knee, toe)}}, kAlly);
        return Rod(bot.hip, knee, 0.2f, kGunmetal) + Aimed(shin, knee, toe);
    };
    bot.torso = Lathe(8, {{0, 0.5f}, {0.72f, 0.8f}, {0.56f, 1.15f}, {0, 1.15f}}, kSilver);
    bot.head = (Dome(8, 0.56f, 0.62f, kAlly) + Ball(0.19f, kEnergy).At(0, 0.22f, 0.42f)).At(bot.neck) +
               Rod({0.15f, 1.6f, -0.2f}, {0.2f, 2.15f, -0.3f}, 0.06f, kHazard);
    bot.SetArms(EnergyCannon(bot.shoulder - kForward * 0.3f, 0.16f, 1.25f));
    bot.rightLeg = leg(0.55f) + leg(-0.55f);
    // The cannon starts 0.3 behind the shoulder and is 1.25 long, so its mouth is 0.95 in front.
    bot.muzzle = bot.shoulder + kForward * 0.95f;
    return bot;
}

// A look-out's pod on stilts, with two long guns.
FigureDesign LongLegsBotDesign() {
    FigureDesign bot;
    bot.hip = {0.42f, 2.15f, 0};
    bot.neck = {0, 2.8f, 0.05f};
    bot.shoulder = {0.62f, 2.5f, 0};

    // Drawn relative to the neck, like the head they belong to: 0.31 is half the head's depth of
    // 0.62. The aerial follows the same rule.
    const Shape eyes = Disc(6, 0.12f, kEnergy).At(0.16f, 0.2f, 0.31f + kProud).Mirrored();
    const Shape aerial = Rod({0.22f, 0.3f, -0.2f}, {0.3f, 0.9f, -0.3f}, 0.06f, kHazard);
    bot.torso = BevelBox({1, 0.75f, 1.15f}, 0.2f, kAlly).At(0, 2.05f, 0);
    bot.head = (Box({0.66f, 0.38f, 0.62f}, kSilver).Topped(kAllyLight) + eyes + aerial).At(bot.neck);
    bot.SetArms(EnergyCannon(bot.shoulder - kForward * 0.35f, 0.13f, 1.7f));
    bot.rightLeg = BirdLeg(bot.hip, 0.19f);
    // Again the cannon's length less its setback: 1.7 - 0.35 = 1.35.
    bot.muzzle = bot.shoulder + kForward * 1.35f;
    return bot;
}

// A walking furnace with smokestacks, a rocket pod on one arm and a wrecking fist on the other.
FigureDesign HeavyBotDesign() {
    FigureDesign bot;
    // The armour, head, arms and leg below read these joints, so they are set before any part is
    // drawn.
    bot.hip = {0.45f, 0.95f, 0};
    bot.neck = {0, 2.35f, 0.15f};
    bot.shoulder = {1.05f, 2.05f, 0};

    const Shape boiler = BevelBox({1.7f, 1.5f, 1.3f}, 0.28f, kAlly).At(0, 0.88f, 0);
    const Shape grate = Patch(0.13f, 0.5f, kHazard).Row(4, {0.22f, 0, 0}).At(0, 1.55f, 0.65f + kProud);
    const Shape stacks = Prism(6, 0.17f, 1.1f, kSteel).Topped(kInk).At(0.42f, 1.9f, -0.6f).Mirrored();
    const Shape visor = Patch(0.5f, 0.13f, kEnergy).At(0, 0.24f, 0.31f + kProud);
    const Shape armour = Pauldron(bot.shoulder, 0.48f, kAllyLight);
    // Two rockets side by side here, and a second row above them in the pod, make a block of four.
    const Shape rockets = Lathe(4, {{0.15f, 0}, {0, 0.25f}}, kHazard).Forward().Row(2, {0.28f, 0, 0});
    const Shape pod = Box({0.64f, 0.64f, 1.2f}, kGunmetal) + rockets.Row(2, {0, 0.28f, 0}).At(0, 0.32f, 0.6f);
    const Vec3 fist{1.25f, 1.2f, 0.5f};

    bot.torso = boiler + grate + stacks;
    bot.head = (Box({0.7f, 0.46f, 0.62f}, kSilver).Tapered(0.85f, 1) + visor).At(bot.neck);
    bot.rightArm = armour + pod.At(1.22f, 1.22f, 0.35f);
    // The fist's point is on the right side; flipping the whole arm carries it to the left.
    bot.leftArm = (armour + Beam(bot.shoulder, fist, 0.36f, kGunmetal) + Ball(0.46f, kSilver).At(fist)).Flipped();
    bot.rightLeg = (Sleeve({0.42f, 1, 0.45f}, kGunmetal) + Box({0.68f, 0.42f, 1}, kAllyDark).Tapered(0.85f, 0.7f))
                       .At(bot.hip.x, 0, 0);
    // The middle of the four rocket tips: the pod's base at y = 1.22 plus 0.32, and z = 0.35 + 0.6
    // + 0.25 = 1.2. It does not follow the pod if that moves.
    bot.muzzle = {1.22f, 1.54f, 1.2f};
    return bot;
}

// A rifleman in a flying helmet, with wings and two burning rockets on his back.
FigureDesign JetpackDesign() {
    const Shape rocket = Lathe(6, {{0, 0}, {0.2f, 0}, {0.2f, 0.7f}, {0, 1.02f}}, kSilver).Topped(kHazard, 0.3f);
    // The flame widens up to y = 0, where the rocket's base is, and its point hangs 0.55 below.
    const Shape flame = Lathe(5, {{0, -0.55f}, {0.16f, 0}}, kFlame);
    const Shape wing = Sheet({{0, 0, 0.12f}, {1, 0.1f, -0.1f}, {1.05f, 0.25f, -0.5f}, {0, 0.2f, -0.45f}}, kAllyLight);
    const Shape helmet = Dome(8, 0.5f, 0.44f, kAlly) + Wedge({0.14f, 0.5f, 0.8f}, kPlaster).At(0, 0.16f, -0.04f);

    // The arms, leg, rifle and muzzle stay as the soldier had them. The torso and head are
    // assigned anew, so the backpack and helmet that came with him are gone.
    FigureDesign flier = SoldierDesign(Army::Allied, Role::Regular);
    // Rocket, flame and wing are grouped and moved to the right before mirroring, so one set of
    // numbers places both sides.
    flier.torso =
        Trunk(kAlly, kHazard) + (rocket + flame + wing.TwoSided().At(0, 0.6f, 0)).At(0.24f, 0.66f, -0.46f).Mirrored();
    flier.head = Face(kSkin) + OnFace(Patch(0.56f, 0.18f, kEnergy), 0, 1.55f) + helmet.At(0, 1.66f, 0);
    return flier;
}

// A machine-gunner riding a pair of mechanical legs.
FigureDesign RobotLegsDesign() {
    constexpr Vec3 kLift{0, 0.85f, 0};
    const Shape saddle = Lathe(8, {{0, 1.15f}, {0.45f, 1.15f}, {0.66f, 1.6f}, {0, 1.6f}}, kSilver).Topped(kGunmetal);

    FigureDesign rider = SoldierDesign(Army::Allied, Role::Mg);
    // The rider is raised in two steps, first the joints and the muzzle, then the shapes that hang
    // on them, all by the same lift. Leaving one out would part a limb from its joint or the shots
    // from the gun. The muzzle, for example, goes from y = 1.06 to 1.91.
    for (Vec3* point : {&rider.neck, &rider.shoulder, &rider.muzzle}) *point += kLift;
    for (Shape* limb : {&rider.torso, &rider.head, &rider.leftArm, &rider.rightArm}) *limb = limb->At(kLift);
    // The hip is replaced rather than lifted, since the soldier's own leg gives way to a
    // mechanical one. It must be set before BirdLeg reads it.
    rider.hip = {0.52f, 1.35f, 0};
    // The saddle is drawn at its final height, so it joins the torso only after the lift.
    rider.torso += saddle;
    rider.rightLeg = BirdLeg(rider.hip, 0.24f);
    return rider;
}

// Plump and upright. Its wings are the rig's arms, and it shoots with its mouth.
FigureDesign DragonDesign() {
    FigureDesign dragon;
    dragon.hip = {0.45f, 0.75f, -0.05f};
    dragon.neck = {0, 1.75f, 0.25f};
    dragon.shoulder = {0.45f, 1.6f, -0.2f};

    const Shape body = Lathe(7, {{0, 0.4f}, {0.62f, 0.62f}, {0.7f, 1.15f}, {0.32f, 1.9f}, {0, 1.95f}}, kAlly);
    const Shape belly = Dome(6, 0.46f, 0.36f, kCanvas).Forward().Scaled({1, 1.25f, 1}).At(0, 1.02f, 0.48f);
    const Vec3 tailTip{0, 0.55f, -1.9f};
    // The tail is drawn 1.6 long and aimed over a distance of about 1.57, so it ends close to the
    // tip point.
    const Shape tail = Aimed(Lathe(5, {{0.4f, 0}, {0, 1.6f}}, kAlly), {0, 0.8f, -0.35f}, tailTip);
    // Each spine leans back, and the row steps down and back along the tail: after the move below,
    // the first stands near y = 1.52, z = -0.41 and the last near y = 0.68, z = -1.4.
    const Shape spines = Lathe(4, {{0.16f, 0}, {0, 0.4f}}, kGold).Pitched(-35).Row(4, {0, -0.28f, -0.33f});
    dragon.torso = body + belly + tail + spines.At(0, 1.1f, -0.9f);

    const Shape skull = Box({0.8f, 0.62f, 0.72f}, kAlly).Tapered(0.85f);
    const Shape snout = Box({0.58f, 0.26f, 0.56f}, kAllyLight).At(0, 0.12f, 0.6f);
    // A positive pitch drops the front of the jaw, which opens the mouth.
    const Shape jaw = Box({0.5f, 0.1f, 0.52f}, kCanvas).Topped(kFlame).Pitched(16).At(0, -0.06f, 0.52f);
    // The pupil sits at 0.145, just outside the eyeball's radius of 0.14, and the turn of -15
    // degrees makes it look slightly up.
    const Shape eye = Ball(0.14f, kPlaster) + Patch(0.09f, 0.12f, kInk).At(0, 0.02f, 0.145f).Pitched(-15);
    const Shape horn = Lathe(4, {{0.13f, 0}, {0, 0.58f}}, kGold).Pitched(-35).At(0.24f, 0.56f, -0.15f);
    // Only the eye and horn are mirrored; the other parts are already centred. The whole head is
    // then moved into place.
    dragon.head = (skull + snout + jaw + (eye.At(0.23f, 0.5f, 0.3f) + horn).Mirrored()).At(0, 1.8f, 0.3f);

    // The wing's points are measured from the shoulder, which is kZero here, and the finished wing
    // is moved there at the end.
    const Vec3 wrist{0.85f, 0.45f, 0.35f};
    const Vec3 tip{1.9f, 0.35f, -0.05f};
    const Vec3 finger{1.3f, 0.4f, -0.95f};
    const Vec3 heel{0.1f, -0.1f, -0.7f};
    // The two sheets share the edge from wrist to finger, so moving either point keeps the web
    // closed. It is two-sided because the wing shows from above and below.
    const Shape web = Sheet({wrist, tip, finger}, kAllyLight) + Sheet({wrist, finger, heel, kZero}, kAllyLight);
    const Shape bones =
        Rod(kZero, wrist, 0.15f, kAllyDark) + Rod(wrist, tip, 0.11f, kAllyDark) + Rod(wrist, finger, 0.09f, kAllyDark);
    dragon.SetArms((web.TwoSided() + bones).At(dragon.shoulder));

    // The leg is moved by the hip's x and z but not its height, as it is drawn standing on the
    // ground.
    dragon.rightLeg = (Ball(0.38f, kAllyDark).At(0, 0.52f, 0) + Wedge({0.44f, 0.36f, 0.8f}, kAllyDark).At(0, 0, 0.2f))
                          .At(dragon.hip.x, 0, dragon.hip.z);
    // Just ahead of the snout, whose front is at 0.3 + 0.6 + 0.28 = 1.18, and just under its base
    // at 1.8 + 0.12 = 1.92, in the open mouth.
    dragon.muzzle = {0, 1.88f, 1.2f};
    // The muzzle lies on the head, so the head is named as the limb that carries the weapon.
    dragon.weaponLimb = kHead;
    return dragon;
}

}  // namespace Content::Models
