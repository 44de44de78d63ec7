/*
 * Turns every figure kind into a table of six jointed limbs, and hangs those limbs in the object
 * tree when a figure is added. `DesignOf` picks the drawing, `CutIntoLimbs` splits it into parts
 * that pivot on their joints, and `GetFigure` does this for the whole table on its first call.
 * `AddFigure` only reads a finished figure, so figures of one kind share their meshes.
 */
#include "content/models/Figures.h"

#include "content/models/FigureDesign.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Content::Models {
namespace {

using Engine::Vec3;

// The switch has no default, so a compiler can warn when a new kind has no case here.
FigureDesign DesignOf(FigureKind kind) {
    using enum FigureKind;
    switch (kind) {
        case AllyRegular: return SoldierDesign(Army::Allied, Role::Regular);
        case AllySniper: return SoldierDesign(Army::Allied, Role::Sniper);
        case AllyShotgun: return SoldierDesign(Army::Allied, Role::Shotgun);
        case AllyGrenade: return SoldierDesign(Army::Allied, Role::Grenade);
        case AllyMg: return SoldierDesign(Army::Allied, Role::Mg);
        case AllyRpg: return SoldierDesign(Army::Allied, Role::Rpg);
        case EnemyRegular: return SoldierDesign(Army::Enemy, Role::Regular);
        case EnemySniper: return SoldierDesign(Army::Enemy, Role::Sniper);
        case EnemyShotgun: return SoldierDesign(Army::Enemy, Role::Shotgun);
        case EnemyGrenade: return SoldierDesign(Army::Enemy, Role::Grenade);
        case EnemyMg: return SoldierDesign(Army::Enemy, Role::Mg);
        case EnemyRpg: return SoldierDesign(Army::Enemy, Role::Rpg);
        case EnemyRobot: return TinRobotDesign();
        case EnemySkeleton: return SkeletonDesign(Army::Enemy);
        case ZombieWalker: return WalkerDesign();
        case ZombieRunner: return RunnerDesign();
        case ZombieBrute: return BruteDesign();
        case Cyborg1: return BlasterCyborgDesign();
        case Cyborg2: return ShieldCyborgDesign();
        case Skeleton: return SkeletonDesign(Army::Allied);
        case QuadraBot: return QuadraBotDesign();
        case LongLegsBot: return LongLegsBotDesign();
        case HeavyBot: return HeavyBotDesign();
        case Jetpack: return JetpackDesign();
        case RobotLegs: return RobotLegsDesign();
        case Dragon: return DragonDesign();
    }
    // Reached only by a value that is not an enumerator; the design is then empty.
    return {};
}

Figure CutIntoLimbs(const FigureDesign& design) {
    constexpr Vec3 kToLeft{-1, 1, 1};
    constexpr float kSplayedLeg = 0.05f;  // metres between the hip and the middle of the leg

    Figure figure;
    auto& limbs = figure.limbs;
    // The hip is the right-hand joint, so the torso takes only its height and depth and turns on
    // the centre line.
    limbs[kTorso] = MakePart("Torso", design.torso, {0, design.hip.y, design.hip.z});
    limbs[kHead] = MakePart("Head", design.head, design.neck);
    limbs[kLeftArm] = MakePart("LeftArm", design.leftArm, design.shoulder * kToLeft);
    limbs[kRightArm] = MakePart("RightArm", design.rightArm, design.shoulder);
    limbs[kRightLeg] = MakePart("RightLeg", design.rightLeg, design.hip);

    // A straight leg serves on both sides, which saves a draw call.
    const bool splayed = std::abs(limbs[kRightLeg].center.x) > kSplayedLeg;
    // `center` is measured from the pivot, so the test asks how far the leg leans from its own
    // hip. With the hip at x = 0.2, a straight leg moves by -0.4 and its pivot goes to -0.2. Its
    // corners then lie round the pivot as before, and it gets the same mesh.
    const Engine::Shape leftLeg = splayed ? design.rightLeg.Flipped() : design.rightLeg.At(-2 * design.hip.x, 0, 0);
    limbs[kLeftLeg] = MakePart("LeftLeg", leftLeg, design.hip * kToLeft);

    figure.weaponLimb = design.weaponLimb;
    figure.armsCastShadows = design.armsCastShadows;
    figure.muzzle = design.muzzle;
    // Measured from the ground to the top of torso and head; a raised arm or weapon does not
    // count.
    figure.height = (design.torso + design.head).Extent().max.y;
    figure.radius = design.shoulder.x;
    return figure;
}

}  // namespace

FigureDesign FigureDesign::Scaled(float factor) const {
    FigureDesign scaled = *this;
    // Joints and shapes must grow by the same factor, or the limbs would turn about points beside
    // their joints.
    for (Vec3* point : {&scaled.hip, &scaled.neck, &scaled.shoulder, &scaled.muzzle}) *point *= factor;
    for (auto* limb : {&scaled.torso, &scaled.head, &scaled.leftArm, &scaled.rightArm, &scaled.rightLeg}) {
        *limb = limb->Scaled(factor);
    }
    return scaled;
}

void FigureDesign::SetArms(const Engine::Shape& right) {
    rightArm = right;
    leftArm = right.Flipped();
}

// The first call builds all 26 figures; the reference stays good for the rest of the program. The
// enumerator's number is the index.
const Figure& GetFigure(FigureKind kind) {
    static const auto figures = [] {
        std::array<Figure, kFigureKindCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = CutIntoLimbs(DesignOf(static_cast<FigureKind>(i)));
        return all;
    }();
    return figures[static_cast<std::size_t>(kind)];
}

FigureObjects AddFigure(Engine::Object& model, const Figure& figure) {
    FigureObjects objects;
    const Part& torso = figure.limbs[kTorso];
    // The torso comes first because the head and arms are added as its children. With the hip at y
    // = 0.9 and the shoulder at 1.4, an arm is placed 0.5 above the torso's pivot.
    objects.limbs[kTorso] = &AddPart(model, torso);
    for (const Limb limb : {kHead, kLeftArm, kRightArm}) {
        objects.limbs[limb] = &AddPart(*objects.limbs[kTorso], figure.limbs[limb], torso.pivot);
    }
    for (const Limb limb : {kLeftLeg, kRightLeg}) objects.limbs[limb] = &AddPart(model, figure.limbs[limb]);

    for (const Limb arm : {kLeftArm, kRightArm}) {
        // Both arms need a shape, since `AddPart` gives a renderer only to a part with a mesh.
        objects.limbs[arm]->Get<Engine::MeshRenderer>()->castShadows = figure.armsCastShadows;
    }

    const Limb armed = figure.weaponLimb;
    // The muzzle is drawn in the model's space; taking off the pivot makes it local to the limb,
    // so it follows the aim.
    objects.muzzle = &objects.limbs[armed]->AddChild("Muzzle", figure.muzzle - figure.limbs[armed].pivot);
    return objects;
}

}  // namespace Content::Models
