/*
 * Builds the props that blow up: gas tanks, barrels, crates and land mines. A Charge holds the
 * figures of one blast, and AddCharge copies them into the component that is to set it off. Tanks
 * and mines use PropsExplosion, while barrels and crates use Explosive, with a trigger and a
 * camera shake of their own. Except for the mine, each prop also carries a wrecked model that
 * starts switched off, ready to take the place of the intact one.
 */
#include "battle/props/Explosion.h"
#include "battle/props/Explosive.h"
#include "battle/props/LandMine.h"
#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "content/models/Palette.h"
#include "content/models/Props.h"
#include "content/props/PropParts.h"
#include "content/props/PropTemplates.h"
#include "content/units/UnitMarkers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Content {

using namespace Engine;
using Enums::VibrationType;
using Shake = Explosives::Explosive::CameraShakeIntensity;

namespace {

constexpr float kBlastLift = 2;        // metres
// A small tank, with its radius of 7, leaves a mark of size 8.4.
constexpr float kScorchShare = 1.2f;   // of the blast's radius
constexpr float kAimAllowance = 0.5f;  // metres by which a small charge is easier to hit than it looks

struct Charge {
    int damage;
    float radius;  // metres
    float force;
    Effect effect;
    const char* sound;
    VibrationType vibration;
};

constexpr Charge kSmallTankCharge{160, 7, 420, Effect::Explosion, "ExplosionBig", VibrationType::SmallGasTankExplosion};
constexpr Charge kBigTankCharge{260, 10, 560, Effect::BigExplosion, "ExplosionBig", VibrationType::BigGasTankExplosion};
constexpr Charge kBarrelCharge{
    120, 5.5f, 420, Effect::Explosion, "ExplosionSmall", VibrationType::SmallGasTankExplosion};
constexpr Charge kCrateCharge{200, 8.5f, 520, Effect::BigExplosion, "ExplosionBig", VibrationType::BigGasTankExplosion};
constexpr Charge kMineCharge{
    120, 3.5f, 400, Effect::SmallExplosion, "ExplosionSmall", VibrationType::SmallGasTankExplosion};

constexpr int kSmallTankHP = 20;
constexpr int kBigTankHP = 40;
constexpr float kTankBarWidth = 2;  // metres
// The trigger's sphere is raised by its own radius, so it spans from the ground to 2.2 m. The
// blast reaches 3.5 m, well past the point where the mine is touched off.
constexpr float kMineReach = 1.1f;  // metres

// Explosion and Explosive are set up through fields of the same names.
template <class Blaster>
Blaster& AddCharge(Object& prop, const Charge& charge) {
    // A template because it relies on matching field names alone; a Blaster that lacks one of them
    // fails to compile.
    auto& blaster = prop.Add<Blaster>();
    blaster.damage = charge.damage;
    blaster.explosionRadius = charge.radius;
    blaster.explosionForce = charge.force;
    blaster.upwardForce = kBlastLift;
    blaster.explosionEffects = AddEffect(prop, charge.effect, kUp * 0.4f);
    blaster.soundEffect = charge.sound;
    blaster.vibrationType = charge.vibration;
    return blaster;
}

// Adds flying pieces to an effect that AddCharge has already made, so it has to follow that call.
// The mine goes without them.
void AddShards(ParticleSystem& explosion, const Charge& charge) {
    explosion.emitters.push_back(Emitters::Chunks(10, 0.8f, charge.radius, {Palette::kFlame, Palette::kCharred}));
}

Props::PropsExplosion& AddPropsExplosion(Object& prop, const Charge& charge, const Models::Part& intact) {
    auto& explosion = AddCharge<Props::PropsExplosion>(prop, charge);
    explosion.defaultModels = Models::AddPart(prop, intact);
    explosion.scorchEffect = AddScorchMark(prop, charge.radius * kScorchShare);
    return explosion;
}

void BuildGasTank(Object& tank, const Models::Breakable& model, const Charge& charge, int maxHP) {
    auto& explosion = AddPropsExplosion(tank, charge, model.whole);
    AddShards(*explosion.explosionEffects, charge);
    // The obstacle hangs on the intact model and not on the tank, so it goes when that model is
    // switched off.
    AddObstacle(*explosion.defaultModels, model.whole);
    explosion.switchModel = true;
    explosion.deformedModels = Models::AddPart(tank, model.remains);
    explosion.deformedModels->SetActive(false);
    AddPropHealth(tank, tank, model.whole, maxHP);
    AddHealthBar(tank, {.height = model.whole.size.y + kBarClearance, .width = kTankBarWidth});
}

// One hit is enough, since a swallowed bullet shows no impact.
void BuildExplosive(Object& prop, const Models::Breakable& model, const Charge& charge, Shake shake) {
    // The allowance is added to the whole size, so each face moves out by 0.25 m. As a trigger,
    // the box registers hits without blocking movement.
    prop.Add<BoxCollider>(model.whole.size + kAimAllowance, model.whole.center).SetTrigger(true);
    auto& explosive = AddCharge<Explosives::Explosive>(prop, charge);
    AddShards(*explosive.explosionEffects, charge);
    explosive.health = 1;
    explosive.cameraShake = shake;
    explosive.renderers = {Models::AddPart(prop, model.whole).Get<MeshRenderer>()};
    explosive.scorchMark = AddStain(prop, charge.radius * kScorchShare);
    // The stain is laid in advance and kept hidden until it is wanted.
    explosive.scorchMark->SetActive(false);

    Object& shell = Models::AddPart(prop, model.remains);
    // Only the wreck gets a solid collider and a body. Both are on the shell, which is switched
    // off, so they take no part in the physics until the swap.
    shell.Add<BoxCollider>(model.remains.size, model.remains.center);
    shell.SetActive(false);
    explosive.modelSwap = true;
    explosive.deformedModel = shell.Add<Rigidbody>();
    explosive.deformedModel->mass = 0.6f;
}

}  // namespace

// Kept out of the unnamed namespace because the lane mines of the powerups are built with it too,
// which makes them behave like the placed ones.
void BuildLandMine(Object& mine) {
    // Clear of the water that lies under the land, in which it would splash.
    mine.Add<SphereCollider>(kMineReach, kUp * kMineReach).SetTrigger(true);
    mine.Add<Props::LandMine>();
    AddPropsExplosion(mine, kMineCharge, Models::Mine());
}

void RegisterExplosiveProps() {
    Templates::Register("Props/GasTankSmall", [](Object& tank) {
        BuildGasTank(tank, Models::SmallGasTank(), kSmallTankCharge, kSmallTankHP);
    });
    Templates::Register("Props/GasTankBig",
                        [](Object& tank) { BuildGasTank(tank, Models::BigGasTank(), kBigTankCharge, kBigTankHP); });
    Templates::Register("Props/ExplosiveBarrel", [](Object& prop) {
        BuildExplosive(prop, Models::ExplosiveBarrel(), kBarrelCharge, Shake::Weak);
    });
    Templates::Register("Props/ExplosiveCrate", [](Object& prop) {
        BuildExplosive(prop, Models::ExplosiveCrate(), kCrateCharge, Shake::Medium);
    });
    Templates::Register("Props/LandMine", BuildLandMine);
}

}  // namespace Content
