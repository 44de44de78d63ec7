/*
 * Describes particle effects as lists of emitters and attaches them to objects. EmittersOf turns
 * an effect into its list, largely by adjusting ready-made parts; AddEffect puts that list into a
 * ParticleSystem on a new child and decides on duration and looping. Two effects are also
 * registered as templates that play on their own and then remove themselves. Stains on the ground
 * are made here as well, as decals instead of particles.
 */
#include "content/effects/Effects.h"

#include "content/effects/Emitters.h"
#include "content/models/Palette.h"
#include "core/Tags.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/render/Decal.h"
#include "engine/scene/Template.h"
#include "player/projectiles/ScorchMark.h"

namespace Content {

using namespace Engine;
using namespace Emitters;

namespace {

constexpr Color kScorchColor = Color::Hex(0x2A211E);
constexpr Color kFoam = Color::Hex(0xF0FBFF);
constexpr float kBurnSeconds = 6;
constexpr float kStainHeight = 0.05f;

// Destroys its object once the effect on it has played out.
class OneShotEffect : public Component {
public:
    // Has to be set before the first update, which reads it without a test. A looping effect
    // doesn't belong here, as it would keep the object alive for ever.
    Ref<ParticleSystem> effect;

private:
    void OnUpdate() override {
        // An effect that isn't yet playing at the first update would lose its object at once,
        // which is why RegisterOneShot sets playOnEnable.
        if (!effect->IsPlaying()) Owner().Destroy();
    }
};

List Delayed(List emitters, float delay, Vec3 offset = kZero) {
    for (Emitter& emitter : emitters) {
        emitter.delay += delay;
        emitter.offset += offset;
    }
    return emitters;
}

List CannonFlashEmitters() {
    Emitter smoke = Dust(6, 1.1f);
    // The dust is sent forward out of the barrel instead of being left upright.
    smoke.upright = false;
    smoke.direction = kForward;
    smoke.cone = 30;
    return Join({smoke}, Muzzle(2.2f, kFlame));
}

// A second ball of fire climbs out of the first.
List BigExplosionEmitters() {
    List climbing = Fireball(3.6f, kFlame);
    // Parts that lie flat or don't head upwards would look wrong in mid-air, so the second ball
    // keeps just its rising parts.
    std::erase_if(climbing, [](const Emitter& part) { return part.facing == Facing::Up || part.direction != kUp; });
    // The main ball starts first, the climbing one follows 0.14 later and 5 higher, and the
    // lasting fire comes in at 0.5.
    return Join(Join(Fireball(6.5f, kFlame), Delayed(climbing, 0.14f, {0, 5, 0})), Delayed(Burning(2.4f), 0.5f));
}

List VehicleExplosionEmitters() {
    return Join(Fireball(4.6f, kFlame), {Chunks(12, 0.7f, 9, {Palette::kEnemyDark, Palette::kGunmetal})});
}

List CollapseEmitters() {
    Emitter cloud = Dust(22, 2.8f);
    cloud.offset = {0, 1, 0};
    // A wide box makes the dust rise from the whole footprint and not from one point; the rubble
    // does the same with a slightly smaller one.
    cloud.box = {6, 2, 6};
    cloud.cone = 100;
    cloud.life = {1, 2};
    cloud.speed = {2, 7};
    cloud.drag = 2.5f;
    // Positive gravity pulls down, so this small negative value lets the cloud drift upwards once
    // drag has slowed its burst.
    cloud.gravity = -0.8f;
    Emitter rubble = Chunks(20, 0.6f, 5, {Palette::kConcrete, Palette::kWood, Palette::kStone});
    rubble.offset = {0, 2, 0};
    rubble.box = {5, 2, 5};
    return {cloud, rubble};
}

List SplashEmitters() {
    // The lives last for about one arc. Sent straight up at 8 against a gravity of 22, a drop is
    // back at its starting height after 2 * 8 / 22 = 0.73, just past the longest life of 0.7.
    const Emitter drops{.burst = 10,
                        .cone = 24,
                        .upright = true,
                        .life = {0.45f, 0.7f},
                        .speed = {4, 8},
                        .gravity = 22,
                        .stamp = Stamp::Disc,
                        .facing = Facing::Velocity,
                        .size = {0.2f, 0.36f},
                        .colors = {kFoam}};
    Emitter spray = Dust(4, 0.8f);
    spray.cone = 18;
    spray.speed = {3, 8};
    spray.colors = {kFoam};
    Emitter ripple = GroundRing(3, kFoam.WithAlpha(0.8f));
    ripple.life = {0.8f};
    // GroundRing also serves the glowing supply burst, so the shine is turned off for water.
    ripple.glows = false;
    return {ripple, spray, drops};
}

List WakeEmitters() {
    const Emitter foam{.rate = 14,
                       .offset = {0, 0.08f, 0},
                       .box = {1.8f, 0, 0.6f},
                       .life = {0.8f, 1.4f},
                       .facing = Facing::Up,
                       .size = {0.7f, 1.1f},
                       .endSize = 2,
                       .colors = {kFoam.WithAlpha(0.7f)},
                       .fadeOut = 0.8f};
    Emitter ripple = GroundRing(7, kFoam.WithAlpha(0.45f));
    // The ring comes as a burst, but a wake has to flow, so the burst is cleared and a rate takes
    // its place. At 2 a second and a life of 1.6, about 3 ripples show at a time.
    ripple.burst = 0;
    ripple.rate = 2;
    ripple.life = {1.6f};
    ripple.glows = false;
    return {ripple, foam};
}

List SupplyBurstEmitters() {
    Emitter stars = Sparks(14, 3, kLemon);
    // From here the sparks are reshaped into large stars that face the camera.
    stars.stamp = Stamp::Flash;
    stars.facing = Facing::Camera;
    stars.life = {0.6f, 1};
    stars.gravity = 4;
    stars.size = {0.9f, 1.4f};
    return {Dust(8, 1.3f), Chunks(12, 0.7f, 4, {Palette::kSupply, Palette::kHazard}), GroundRing(9, kVenom.core), stars,
            Flash(7, kVenom.hot)};
}

Emitter SignalSmokeEmitter() {
    // A steady rate, looped by AddEffect, keeps the column standing. At 6 a second and lives of
    // 1.6 to 2.2, some 10 to 13 puffs are in the air.
    return {.rate = 6,
            .cone = 12,
            .upright = true,
            .life = {1.6f, 2.2f},
            .speed = {1.8f, 2.6f},
            .spin = {10, 40},
            .size = {0.5f, 0.8f},
            .endSize = 3,
            .colors = {Palette::kSupply.WithAlpha(0.85f), kVenom.hot.WithAlpha(0.5f)},
            .fadeIn = 0.1f,
            .fadeOut = 0.6f,
            .glows = true};
}

List EmittersOf(Effect effect) {
    // There is no default case, so a compiler that checks switches over enums can point out an
    // effect that was forgotten. A value outside the list ends in an empty list of emitters, which
    // shows nothing.
    switch (effect) {
        case Effect::MuzzleFlash: return Muzzle(0.9f, kFlame);
        case Effect::CannonFlash: return CannonFlashEmitters();
        case Effect::SmallExplosion: return Fireball(2.5f, kFlame);
        case Effect::Explosion: return Fireball(4.2f, kFlame);
        case Effect::BigExplosion: return BigExplosionEmitters();
        case Effect::VehicleExplosion: return VehicleExplosionEmitters();
        case Effect::WreckFire: return Burning(2);
        case Effect::BodyBurst: return Join({Dust(6, 1)}, BulletHit(2.2f, kLemon));
        case Effect::LandingDust: return {Dust(10, 1.4f), GroundRing(6, kWhite.WithAlpha(0.5f))};
        case Effect::Splinters: return {Dust(12, 1.6f), Chunks(12, 0.45f, 4, {Palette::kWood, Palette::kCanvas})};
        case Effect::Collapse: return CollapseEmitters();
        case Effect::Splash: return SplashEmitters();
        case Effect::Wake: return WakeEmitters();
        case Effect::SupplyBurst: return SupplyBurstEmitters();
        case Effect::SignalSmoke: return {SignalSmokeEmitter()};
    }
    return {};
}

void RegisterOneShot(const std::string& name, Effect effect) {
    // The builder runs after this function has returned, so it captures name and effect by copy.
    // The name serves twice, as the end of the template's path and as the sound to play.
    Templates::Register("Effects/" + name, [name, effect](Object& root) {
        ParticleSystem& particles = AddEffect(root, effect);
        particles.playOnEnable = true;
        root.Add<OneShotEffect>().effect = particles;
        root.Add<SoundEmitter>(name, true);
    });
}

}  // namespace

ParticleSystem& AddEffect(Object& parent, Effect effect, Vec3 localPosition) {
    ParticleSystem& particles = AddParticles(parent, "Effect", EmittersOf(effect), localPosition);
    // These are the two effects with a Burning part, and they get a fixed time for their flames.
    // The others keep the system's own duration.
    if (effect == Effect::WreckFire || effect == Effect::BigExplosion) particles.duration = kBurnSeconds;
    // These two are fed by a rate and have no natural end, so whoever adds them has to stop or
    // remove them.
    particles.loop = effect == Effect::SignalSmoke || effect == Effect::Wake;
    return particles;
}

ParticleSystem& AddParticles(Object& parent, std::string name, std::vector<Emitter> emitters, Vec3 localPosition) {
    auto& particles = parent.AddChild(std::move(name), localPosition).Add<ParticleSystem>();
    particles.emitters = std::move(emitters);
    return particles;
}

Object& AddStain(Object& parent, float size, float darkness) {
    auto& decal = parent.AddChild("Scorch", kUp * kStainHeight).Add<Decal>();
    decal.size = size;
    // The darkness is the opacity of the mark: 0 makes it invisible, and 1 gives the full scorch
    // colour.
    decal.material.color = kScorchColor.WithAlpha(darkness);
    return decal.Owner();
}

Object& AddScorchMark(Object& parent, float size, float darkness) {
    Object& mark = AddStain(parent, size, darkness);
    // The layer is set after Add has returned, so ScorchMark can't rely on it while it is being
    // added.
    mark.Add<Weapons::ScorchMark>().groundLayer = Layers::kGround;
    return mark;
}

// An instance of these templates plays, sounds and cleans up by itself, whereas AddEffect gives
// the particles alone. A further one-shot needs a sound under the same name.
void RegisterEffects() {
    RegisterOneShot("Splash", Effect::Splash);
    RegisterOneShot("Collapse", Effect::Collapse);
}

}  // namespace Content
