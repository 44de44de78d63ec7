/*
 * Builds the designs of three undead figures out of simple shapes. The walker and the runner share
 * one body, with a torn shirt and arms held out, while the brute lays out its own trunk, neck and
 * arms on the bare humanoid. All three wear the same face, which is tipped, spiked or shrunk to
 * suit. Parts are placed at unscaled size, and the runner and the brute are scaled whole as the
 * last step.
 */
#include "content/models/Anatomy.h"

namespace Content::Models {
namespace {

using namespace Modelling;

Shape ZombieHead(Color skin) {
    const Shape scalp = Box({kFaceSize.x, 0.23f, kFaceSize.z}, skin).Without(-kUp).Tapered(0.8f);
    const Shape eyes = OnFace(Disc(6, 0.13f, kLamp), -0.14f, 1.57f) + OnFace(Disc(6, 0.085f, kLamp), 0.15f, 1.56f);
    // One patch, mirrored, gives both pupils; kProud sets them off from the eye discs, so that the
    // flat layers do not share a plane.
    const Shape pupils = OnFace(Patch(0.07f, 0.07f, kEnemy), 0.145f, 1.56f).Mirrored().At(0, 0, kProud);
    const Shape mouth = OnFace(Patch(0.34f, 0.1f, kInk).Rolled(8), 0, 1.36f);
    return Face(skin) + scalp.At(0, kNeck.y + kFaceSize.y, 0) + eyes + pupils + mouth;
}

// Tips a shape about the neck.
Shape Lolling(const Shape& head, float roll) { return head.At(-kNeck).Rolled(roll).At(kNeck); }

FigureDesign Shambler(Color shirt, Color trousers) {
    const Shape tear = Sheet({{-0.2f, 0.74f, 0}, {0.22f, 0.74f, 0}, {0.06f, 1.02f, 0}}, kZombie);

    FigureDesign zombie = Humanoid();
    zombie.torso = Trunk(shirt, trousers) + tear.At(0, 0, kChestFront + kProud);
    zombie.rightLeg = Leg(trousers, kZombieDark);
    zombie.armsCastShadows = false;
    zombie.muzzle = {kShoulder.x, kShoulder.y, 0.8f};
    zombie.rightArm = Arm(kShoulder, zombie.muzzle, shirt, kZombie);
    // The right arm points straight ahead, its hand at the shoulder's x, so a sideways shift does
    // the work of a mirror.
    zombie.leftArm = zombie.rightArm.At(-2 * kShoulder.x, 0, 0);
    return zombie;
}

}  // namespace

FigureDesign WalkerDesign() {
    const Shape brain = Dome(6, 0.22f, 0.18f, kBlossom).At(0.06f, 1.9f, -0.02f);

    FigureDesign walker = Shambler(kEnemy, kGunmetal);
    walker.head = Lolling(ZombieHead(kZombie) + brain, 12);
    return walker;
}

FigureDesign RunnerDesign() {
    const Shape spike = Lathe(4, {{0.17f, 0}, {0, 0.42f}}, kEnemy).Pitched(-20);

    FigureDesign runner = Shambler(kEnemyLight, kEnemyDark);
    runner.head = ZombieHead(kZombie) + spike.Row(3, {0, 0, 0.19f}).At(0, 1.86f, 0);
    return runner.Scaled(0.88f);
}

FigureDesign BruteDesign() {
    constexpr Vec3 kFist{0.78f, 0.92f, 0.62f};
    constexpr float kHeadScale = 0.78f;
    const Shape chest = Box({0.76f, 0.66f, 0.62f}, kZombie).Tapered(1.6f, 1.3f).At(0, 0.76f, 0);
    const Shape shorts = Box({0.8f, 0.22f, 0.66f}, kEnemy).At(0, 0.58f, 0);
    const Shape spines = Lathe(4, {{0.14f, 0}, {0, 0.36f}}, kBone).Pitched(-35).Row(3, {0.3f, 0, 0});

    FigureDesign brute = Humanoid();
    brute.neck = {0, 1.34f, 0.22f};
    brute.shoulder = {0.68f, 1.26f, 0};
    brute.torso = chest + shorts + spines.At(0, 1.36f, -0.26f);
    // Moving the neck to the origin first makes it the fixed point of the scaling, so the smaller
    // head still meets brute.neck, which has to be set by now.
    brute.head = ZombieHead(kZombie).At(-kNeck).Scaled(kHeadScale).At(brute.neck);
    brute.SetArms(Ball(0.33f, kEnemy).At(brute.shoulder) + Beam(brute.shoulder, kFist, 0.32f, kZombie) +
                  Ball(0.3f, kZombieDark).At(kFist));
    brute.rightLeg = Leg(kEnemyDark, kZombieDark);
    brute.muzzle = kFist;
    return brute.Scaled(1.6f);
}

}  // namespace Content::Models
