/*
 * Sets up the shots of the player's guns and of both sides' units as named templates, each with a
 * builder that fills in an object. The builders are layered: AddProjectile lays the common base of
 * collider, look and impact, BuildTracer and AddWarhead turn it into a bullet or an explosive, and
 * the outer ones add streaks, flourishes and sound. The base has to come first, because later
 * steps write into the look and the effects that it creates. The player's guns are driven by two
 * tables of looks, while the units' shots take their colours mostly from their side.
 */
#include "content/projectiles/ProjectileTemplates.h"

#include <array>

#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "content/models/Palette.h"
#include "core/Tags.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/mesh/Kit.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Destruction.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "player/projectiles/Bullet.h"
#include "player/projectiles/Throwables.h"

namespace Content {

using namespace Engine;
using namespace Emitters;
using Weapons::Projectiles;

namespace {

// Seconds of real time. An impact is given far longer than it plays, since slow motion stretches the effect but not
// the wait for the pool.
constexpr float kUnitHitSeconds = 0.5f;
constexpr float kPlayerHitSeconds = 2;
constexpr float kBlastSeconds = 6;
constexpr float kBulletLifeTime = 3;
constexpr float kMissileLifeTime = 9;

constexpr float kBulletRadius = 0.12f;
constexpr float kMissileRadius = 0.3f;
constexpr float kSpecialGrowth = 1.35f;
constexpr Color kContrail = Color::Hex(0xF4F1EC, 0.55f);
constexpr Color kGunSmoke = Color::Hex(0x8C878C, 0.35f);

constexpr Fire kAllyFire{Color::Hex(0xF0FAFF), Palette::kAllyLight, Palette::kAlly};
constexpr Fire kEnemyFire{Color::Hex(0xFFF0C8), Palette::kEnemyLight, Palette::kEnemy};

// What tells one of the player's guns from another, besides its colour.
enum class Flourish {
    None,
    Trident,  // a thinner streak on either side
    Slug,     // a glowing ball that smokes
    Sparks,   // sheds them as it flies
    Rings,    // leaves them hanging in the air
};

// The streak's length follows from the speed: at 100 m/s, 0.15 seconds of flight leave 15 m of it.
struct TracerLook {
    Fire fire;
    float width;    // metres
    float seconds;  // of flight that the streak covers
    float hitSize;  // metres
    Flourish flourish = Flourish::None;
};

// The girth is a radius, so twice the girth is passed on wherever a width is wanted. The mesh, the
// exhaust and the smoke are all sized from these fields.
struct MissileLook {
    Fire fire;
    Color body;
    Color trim;
    float length;  // metres
    float girth;
    float blastRadius;
    Color smoke = kContrail;
    Flourish flourish = Flourish::None;
};

// The place in the table gives the gun its number: index 0 becomes MachineGun1. A new entry needs
// a launcher at the same index too, since one loop registers both.
constexpr std::array<TracerLook, 5> kMachineGuns{{
    {kFlame, 0.3f, 0.15f, 1.9f},
    {kVenom, 0.24f, 0.07f, 1.7f, Flourish::Trident},
    {kEmber, 0.5f, 0.17f, 3, Flourish::Slug},
    {kLemon, 0.22f, 0.05f, 1.6f, Flourish::Sparks},
    {kIon, 0.32f, 0.18f, 2.4f, Flourish::Rings},
}};

// Has to be at least as long as kMachineGuns, whose size bounds the loop that indexes both tables.
constexpr std::array<MissileLook, 5> kLaunchers{{
    {kFlame, Palette::kOlive, Palette::kHazard, 1.7f, 0.22f, 4},
    {kLemon, Palette::kSilver, Palette::kAlly, 1.5f, 0.16f, 3.3f, Color::Hex(0xFFF0A0, 0.5f), Flourish::Sparks},
    {kEmber, Palette::kGunmetal, Palette::kFlame, 2, 0.38f, 6.5f, Color::Hex(0x4A4248, 0.35f)},
    {kVenom, Palette::kInk, Palette::kSupply, 2.6f, 0.13f, 3, Color::Hex(0xD0FFB0, 0.35f), Flourish::Trident},
    {kIon, Palette::kPlaster, Palette::kEnergy, 2.1f, 0.28f, 5.8f, Color::Hex(0xA8F0FF, 0.3f), Flourish::Rings},
}};

constexpr MissileLook kAirStrikeMissile{kFlame, Palette::kSilver, Palette::kSupply, 2.6f, 0.36f, 4.5f};

// Nose first along z, ending at the origin.
SharedMesh MissileMesh(const MissileLook& look) {
    // The nose is part of the length, not added to it: at 1.7 m it takes 0.476 and leaves 1.224
    // for the body.
    const float nose = look.length * 0.28f;
    const Shape fins =
        Kit::Wedge({0.06f, nose * 1.2f, look.girth * 1.3f}, look.trim).At(0, 0, look.girth * 1.5f).Ring(4);
    const Shape missile = Kit::Prism(6, look.girth, look.length - nose, look.body) + fins +
                          Kit::Cone(6, look.girth, nose, look.trim).At(0, look.length - nose, 0);
    // Built upright with its tail at the origin, then lowered by its length so that the tip is
    // there, and only then turned to face forward. BuildMissile relies on this when it puts the
    // exhaust one length behind the root.
    return missile.At(0, -look.length, 0).Forward().ToMesh();
}

// The streak narrows to 30% of its width and fades to nothing, so `tail` gives only the colour
// that it fades towards.
void AddStreak(Object& object, Color head, Color tail, float width, float seconds) {
    auto& trail = object.Add<Trail>();
    trail.time = seconds;
    trail.startWidth = width;
    trail.endWidth = width * 0.3f;
    trail.startColor = head;
    trail.endColor = tail.WithAlpha(0);
}

ParticleSystem& AddLoop(Object& parent, std::string name, List emitters, Vec3 localPosition = kZero) {
    ParticleSystem& particles = AddParticles(parent, std::move(name), std::move(emitters), localPosition);
    // Starting on enable lets the loop come back by itself when its object is switched on again.
    particles.loop = particles.playOnEnable = true;
    return particles;
}

// Left in the air behind the projectile, until it hits.
void AddWake(Projectiles& projectile, Emitter wake, Vec3 localPosition = kZero) {
    ParticleSystem& particles = AddLoop(projectile.Owner(), "Wake", {std::move(wake)}, localPosition);
    // The wake hangs on the projectile itself and not on its look, so switching off the look would
    // not end it; the hit has to stop it.
    particles.Bind(projectile.onHit, &ParticleSystem::Stop);
}

// `size` is the projectile's width, in metres.
void AddFlourish(Projectiles& projectile, Flourish flourish, const Fire& fire, float size) {
    // Needs the bulletEffect that AddProjectile makes, since the slug's glow hangs there and goes
    // out with the look. The other flourishes hang on the projectile itself.
    switch (flourish) {
        case Flourish::None: return;
        case Flourish::Trident:
            for (const float side : {-0.9f, 0.9f}) {
                // Each prong gets a child of its own, set off by 0.9 of the width: for a 0.24 m
                // tracer that is 0.216 m to either side, with streaks 0.144 m wide.
                AddStreak(projectile.Owner().AddChild("Prong", kRight * (side * size)), fire.core, fire.cool,
                          size * 0.6f, 0.12f);
            }
            return;
        case Flourish::Slug:
            AddLoop(*projectile.bulletEffect, "Slug", {Halo(size * 2.6f, fire.hot), Halo(size * 1.6f, fire.core)});
            return AddWake(projectile, SmokeTrail(60, size, kGunSmoke), -kForward * 6.0f);
        case Flourish::Sparks: return AddWake(projectile, SparkTrail(size * 1.6f, fire));
        case Flourish::Rings: return AddWake(projectile, RingTrail(size * 3, fire));
    }
}

// The base of every projectile here. Kind is the component that flies it: a Bullet unless the
// caller asks for another, as the grenade does. The lifetime is a bullet's, which AddWarhead then
// raises for the slower kinds.
template <class Kind = Weapons::Bullet>
Kind& AddProjectile(Object& root, float radius, List impact, float impactSeconds) {
    root.Add<SweptSphere>(radius);
    auto& projectile = root.Add<Kind>();
    projectile.lifeTime = kBulletLifeTime;
    projectile.bulletEffect = root.AddChild("Look");
    projectile.impactEffect = AddParticles(root, "Impact", std::move(impact));
    // Replaces whatever duration the effect came with, as this is the one that the pool waits for.
    projectile.impactEffect->duration = impactSeconds;
    return projectile;
}

// The streak is not part of the look that a hit switches off, so that its tail runs on into the impact.
Projectiles& BuildTracer(Object& root, const TracerLook& look, float impactSeconds) {
    auto& bullet = AddProjectile(root, kBulletRadius, BulletHit(look.hitSize, look.fire), impactSeconds);
    // The head's colour lies 60% of the way from the core to the hot colour.
    AddStreak(root, Lerp(look.fire.core, look.fire.hot, 0.6f), look.fire.hot, look.width, look.seconds);
    bullet.dustEffect = AddParticles(root, "Dust", {Dust(3, look.hitSize * 0.5f)});
    bullet.soundEffect = "DirtHit";
    return bullet;
}

// The scorch mark grows with the blast: a radius of 4 gives it a size of 6. The fire is passed
// separately, so a shell or grenade can burn as plain flame whichever side shot it.
template <class Kind = Weapons::Bullet>
Kind& AddWarhead(Object& root, float blastRadius, const Fire& fire) {
    auto& warhead = AddProjectile<Kind>(root, kMissileRadius, Fireball(blastRadius, fire), kBlastSeconds);
    warhead.lifeTime = kMissileLifeTime;
    warhead.weaponType = Enums::PlayerWeaponType::Missile;
    warhead.decalEffect = AddScorchMark(root, blastRadius * 1.5f);
    warhead.soundEffect = "ExplosionSmall";
    return warhead;
}

// The mesh comes from outside so that it is made once for each template and shared by all the
// missiles built from it.
Projectiles& BuildMissile(Object& root, const MissileLook& look, const SharedMesh& mesh) {
    auto& missile = AddWarhead(root, look.blastRadius, look.fire);
    missile.bulletEffect->Add<MeshRenderer>().mesh = mesh;
    const Vec3 tail = -kForward * look.length;
    AddLoop(*missile.bulletEffect, "Exhaust",
            {Halo(look.girth * 6, look.fire.hot), Halo(look.girth * 3, look.fire.core)}, tail);
    AddWake(missile, SmokeTrail(150, 0.4f + look.girth * 2, look.smoke), tail);
    AddFlourish(missile, look.flourish, look.fire, look.girth * 2);
    return missile;
}

// --- The player's

void BuildPlayerBullet(Object& root, const TracerLook& look) {
    root.tag = Tags::kProjectile;
    Projectiles& bullet = BuildTracer(root, look, kPlayerHitSeconds);
    // A second, white streak, narrower and shorter, runs inside the first to give it a bright
    // core.
    AddStreak(root, kWhite, look.fire.core, look.width * 0.45f, look.seconds * 0.7f);
    AddFlourish(bullet, look.flourish, look.fire, look.width);
    // Adds to the dust that BuildTracer has just made, so it cannot be moved above that call.
    bullet.dustEffect->emitters.push_back(Chunks(3, 0.24f, look.hitSize, {Palette::kWoodDark}));
    bullet.decalEffect = AddScorchMark(root, look.hitSize * 0.6f, 0.55f);
}

Projectiles& BuildPlayerMissile(Object& root, const MissileLook& look, const SharedMesh& mesh) {
    root.tag = Tags::kProjectile;
    // The Blast reaches 70% of the radius that is drawn: a 4 m fireball gets 2.8 m. The units'
    // rockets go straight to BuildMissile, and so have neither this nor the tag.
    root.Add<Blast>().radius = look.blastRadius * 0.7f;
    return BuildMissile(root, look, mesh);
}

// Special ammunition is larger, and burns in one colour whatever the gun.
TracerLook Special(const TracerLook& look) {
    return {kNova, look.width * kSpecialGrowth, look.seconds * kSpecialGrowth, look.hitSize * kSpecialGrowth,
            look.flourish};
}

// The missile grows in girth but not in length, and its blast gains a flat metre: the first
// launcher goes from 4 to 5, and its Blast from 2.8 to 3.5.
MissileLook Special(const MissileLook& look) {
    return {kNova,
            Palette::kGold,
            kNova.hot,
            look.length,
            look.girth * kSpecialGrowth,
            look.blastRadius + 1,
            kNova.hot.WithAlpha(0.4f),
            look.flourish};
}

void RegisterPlayerProjectiles(std::size_t index) {
    // The look is captured by value because the builder outlives this call, and the special ones
    // are passed in as temporaries.
    const auto bullet = [](const std::string& name, const TracerLook& look) {
        Templates::Register(name, [look](Object& root) { BuildPlayerBullet(root, look); });
    };
    // The mesh is made in the capture, so once at registration and not for each missile.
    const auto missile = [](const std::string& name, const MissileLook& look) {
        Templates::Register(name,
                            [look, mesh = MissileMesh(look)](Object& root) { BuildPlayerMissile(root, look, mesh); });
    };
    const std::string number = std::to_string(index + 1);
    bullet("Projectiles/MachineGun" + number, kMachineGuns[index]);
    bullet("Projectiles/MachineGun" + number + "Special", Special(kMachineGuns[index]));
    missile("Projectiles/Missile" + number, kLaunchers[index]);
    missile("Projectiles/Missile" + number + "Special", Special(kLaunchers[index]));
}

// --- The units'

// A fan of streaks that fly as one shot.
void BuildPellets(Object& root, const Fire& fire) {
    constexpr float kFanWidth = 0.45f;
    BuildTracer(root, {fire, 0.12f, 0.04f, 1.3f}, kUnitHitSeconds);
    // The outer streaks start 0.45 m to the side and as far back, which gives the fan an arrowhead
    // shape. They are only for show: the single collider is on the root.
    for (const float side : {-kFanWidth, kFanWidth}) {
        AddStreak(root.AddChild("Pellet", {side, 0, -kFanWidth}), fire.hot, fire.cool, 0.12f, 0.04f);
    }
}

// Everything scales with the size: at 0.7 the streak is 0.42 m wide, the hit is 1.54 and the halos
// are 1.4 and 0.7.
void BuildOrb(Object& root, const Fire& fire, float size) {
    Projectiles& orb = BuildTracer(root, {fire, size * 0.6f, 0.1f, size * 2.2f}, kUnitHitSeconds);
    AddLoop(*orb.bulletEffect, "Orb", {Halo(size * 2, fire.hot), Halo(size, fire.core)});
}

void BuildShell(Object& root, const Fire& fire) {
    // The blast is the same for both sides; the side's colour shows only in the streak and the
    // glow.
    auto& shell = AddWarhead(root, 2.2f, kFlame);
    AddStreak(root, fire.core, fire.cool, 0.4f, 0.12f);
    AddLoop(*shell.bulletEffect, "Glow", {Halo(1.2f, fire.hot)});
}

void BuildGrenade(Object& root, const Fire& fire, const SharedMesh& mesh) {
    auto& grenade = AddWarhead<Weapons::Throwables>(root, 2.2f, kFlame);
    grenade.jumpPower = 4;
    grenade.jump = {0.9f, Ease::Linear};
    grenade.bulletEffect->Add<MeshRenderer>().mesh = mesh;
    AddStreak(root, fire.core.WithAlpha(0.7f), fire.hot, 0.2f, 0.25f);
}

// `energy` colours the laser and the plasma, and `fire` most of the rest. The fireball ignores
// both, so its Blue and Red templates look alike.
void RegisterUnitProjectiles(const std::string& side, const Fire& fire, const Fire& energy) {
    const auto add = [&](const std::string& kind, const char* shotSound, Builder build) {
        // Only the pointer to the sound's name is kept, so it has to be a string literal or
        // something else that lasts as long as the template.
        Templates::Register("Projectiles/" + kind + side, [shotSound, build = std::move(build)](Object& root) {
            build(root);
            root.Add<SoundEmitter>(shotSound, true);
        });
    };
    const auto tracer = [](TracerLook look) {
        return [look](Object& root) { BuildTracer(root, look, kUnitHitSeconds); };
    };
    const MissileLook rocket{kFlame, Palette::kSilver, fire.cool, 1, 0.15f, 2.5f};

    add("Bullet", "RifleShot", tracer({fire, 0.17f, 0.06f, 0.9f}));
    add("HeavyBullet", "HeavyGunShot", tracer({fire, 0.21f, 0.07f, 1.1f}));
    add("SniperBullet", "SniperShot", tracer({fire, 0.15f, 0.25f, 1.4f}));
    add("Laser", "LaserShot", tracer({energy, 0.24f, 0.12f, 1.2f}));
    add("Pellet", "ShotgunShot", [fire](Object& root) { BuildPellets(root, fire); });
    add("Plasma", "LaserShot", [energy](Object& root) { BuildOrb(root, energy, 0.7f); });
    add("Fireball", "FlameShot", [](Object& root) { BuildOrb(root, kFlame, 1); });
    add("Shell", "CannonShot", [fire](Object& root) { BuildShell(root, fire); });
    add("Rocket", "RocketShot",
        [rocket, mesh = MissileMesh(rocket)](Object& root) { BuildMissile(root, rocket, mesh); });
    add("Grenade", "GrenadeThrow",
        [fire, mesh = Kit::Ball(0.26f, fire.cool).ToMesh()](Object& root) { BuildGrenade(root, fire, mesh); });
}

}  // namespace

void RegisterProjectiles() {
    for (std::size_t index = 0; index < kMachineGuns.size(); ++index) RegisterPlayerProjectiles(index);
    RegisterUnitProjectiles("Blue", kAllyFire, kIon);
    RegisterUnitProjectiles("Red", kEnemyFire, kEmber);
}

// They are only a few metres from the eye, and so far smaller than they look.
void AddMuzzleFlashes(Object& spawner) {
    constexpr Vec3 kAhead{0, 0, 3};
    // All five flashes have the same name, so their order, which is that of the guns, is what
    // tells them apart.
    for (const TracerLook& gun : kMachineGuns) {
        AddParticles(spawner, "MuzzleFlash", Muzzle(0.6f + gun.width, gun.fire), kAhead);
    }
    AddParticles(spawner, "LaunchFlash", Join({Dust(5, 0.45f)}, Muzzle(1.3f, kFlame)), kAhead);
}

Projectiles& BuildDroppedMissile(Object& missile) {
    // Made at the first call and shared by all later ones, since this missile has no template to
    // keep its mesh.
    static const SharedMesh mesh = MissileMesh(kAirStrikeMissile);
    Projectiles& projectile = BuildPlayerMissile(missile, kAirStrikeMissile, mesh);
    projectile.missileDrop = true;
    return projectile;
}

}  // namespace Content
