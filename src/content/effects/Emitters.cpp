/*
 * Builds descriptions of particle bursts and streams; nothing is played or drawn here. Each single
 * block fills in one emitter from a size, a reach or a radius, and fields it leaves out keep the
 * defaults of Emitter. The whole effects call those blocks, change fields on the copies they get
 * back and return them as a list. The anonymous helpers serve Fireball alone, apart from the chunk
 * mesh, which is the one object shared between calls.
 */
#include "content/effects/Emitters.h"

#include "engine/mesh/Kit.h"

namespace Content::Emitters {

using namespace Engine;

namespace {

// Flames end in soot and Plume starts in it, so the smoke seems to come out of the dying fire.
// Change this colour and both move together.
constexpr Color kSoot = Color::Hex(0x3A3338);
constexpr Color kAsh = Color::Hex(0x8C878C);
constexpr Color kDustColor = Color::Hex(0xE2D3B4);
constexpr Color kSoil = Color::Hex(0x7A5C40);
constexpr float kFlashStrength = 0.5f;  // any more bleaches sunlit ground
constexpr float kChunkGravity = 24;     // metres a second squared

// The mesh is built on the first call and kept until the program ends, so the reference stays
// valid and later bursts build no new geometry.
const SharedMesh& ChunkMesh() {
    static const SharedMesh mesh = Kit::Cone(4, 0.7f, 0.8f, kWhite).Roughened(0.15f).Centered().ToMesh();
    return mesh;
}

// Bursts outward, slows and cools to soot. Lives differ widely, so that hot and spent puffs lie side by side.
Emitter Flames(int count, float radius, const Fire& fire) {
    // Everything but the lives and the drag grows with the radius: at 4 m the puffs leave at 8.8
    // to 24 m/s. Negative gravity makes them rise. Soot stands twice at the end of the colours to
    // give the dark a larger share of them.
    return {.burst = count,
            .radius = radius * 0.3f,
            .cone = 95,
            .upright = true,
            .life = {0.38f, 0.9f},
            .speed = {radius * 2.2f, radius * 6},
            .gravity = -radius * 2.6f,
            .drag = 7.5f,
            .spin = {10, 50},
            .size = {radius * 0.32f, radius * 0.56f},
            .endSize = 1.7f,
            .colors = {fire.core, fire.hot, Lerp(fire.hot, fire.cool, 0.5f), fire.cool, kSoot, kSoot},
            .fadeOut = 0.25f,
            .glows = true};
}

// Wells up through the flames a moment later, and stays bright.
Emitter Heart(float radius, const Fire& fire) {
    // Starts as a copy of Flames, so gravity, drag, spin and glow carry over, and a change there
    // changes this too. The new colours end in the hot one and leave out soot, which is what keeps
    // it bright.
    Emitter heart = Flames(7, radius, fire);
    heart.delay = 0.04f;
    heart.cone = 60;
    heart.life = {0.35f, 0.6f};
    heart.speed = {radius * 2.5f, radius * 6.5f};
    heart.size = {radius * 0.4f, radius * 0.6f};
    heart.endSize = 1.1f;
    heart.colors = {kWhite, fire.core, fire.hot, fire.hot};
    heart.fadeOut = 0.35f;
    return heart;
}

// Tongues of fire that shoot out beyond the ball.
Emitter Tongues(float radius, const Fire& fire) {
    // The slowest tongue, at 7 times the radius a second, starts faster than the quickest flame,
    // at 6 times. Short lives keep them to a brief spike.
    return {.burst = 11,
            .cone = 85,
            .upright = true,
            .life = {0.22f, 0.36f},
            .speed = {radius * 7, radius * 12},
            .drag = 7,
            .stamp = Stamp::Disc,
            .facing = Facing::Velocity,
            .stretch = 0.13f,
            .size = {radius * 0.12f, radius * 0.2f},
            .endSize = 0.45f,
            .colors = {fire.core, fire.hot, fire.cool},
            .glows = true};
}

// Thins out quickly: the player must soon see the field again.
Emitter Plume(int count, float radius) {
    // The delay lets the fire show first; Heart waits only 0.04 s. With the slow fade in, smoke
    // doesn't cover the flash at its brightest.
    return {.burst = count,
            .delay = 0.16f,
            .offset = {0, radius * 0.3f, 0},
            .radius = radius * 0.5f,
            .cone = 70,
            .upright = true,
            .life = {0.9f, 1.6f},
            .speed = {radius * 0.5f, radius * 1.6f},
            .gravity = -radius * 1.3f,
            .drag = 2.4f,
            .spin = {5, 30},
            .size = {radius * 0.3f, radius * 0.48f},
            .endSize = 1.8f,
            .colors = {kSoot.WithAlpha(0.85f), kAsh.WithAlpha(0.6f)},
            .fadeIn = 0.25f,
            .fadeOut = 0.55f};
}

// Dust driven outward along the ground, in one jet for each point of the compass.
List Skirt(float radius) {
    // Eight jets of two puffs make 16 in all, 45 degrees apart: jet 2 heads for 360 * 2 / 8 = 90.
    // Dust has a wide cone of 70, so it is narrowed to 16 here, or the jets would blur into one
    // cloud.
    constexpr int kJets = 8;
    List jets;
    for (int i = 0; i < kJets; ++i) {
        Emitter jet = Dust(2, radius * 0.34f);
        jet.direction = Euler(-6, 360.0f * static_cast<float>(i) / kJets, 0) * kForward;
        jet.cone = 16;
        jet.speed = {radius * 5, radius * 7};
        jet.life = {0.55f, 0.95f};
        jets.push_back(jet);
    }
    return jets;
}

}  // namespace

// The colour is dimmed here, so callers pass it at full strength. The light reaches 1.2 times the
// size unless a caller sets its own range, as Muzzle does.
Emitter Flash(float size, Color color) {
    return {.burst = 1,
            .life = {0.18f},
            .stamp = Stamp::Glow,
            .size = {size},
            .endSize = 1.3f,
            .colors = {color.Shaded(kFlashStrength)},
            .fadeOut = 0.9f,
            .glows = true,
            .additive = 1,
            .lightRange = size * 1.2f};
}

// The size varies between 80 and 100 percent, so that repeated shots don't look stamped from one
// mould.
Emitter Star(float size, Color color) {
    return {.burst = 1,
            .life = {0.1f},
            .stamp = Stamp::Flash,
            .size = {size * 0.8f, size},
            .endSize = 1.25f,
            .colors = {color},
            .glows = true};
}

// `size` is the width at the end, not at birth: a ring of 10 starts at 10 / 5 = 2 and grows
// fivefold. The small offset keeps it from sinking into the ground it lies on.
Emitter GroundRing(float size, Color color) {
    constexpr float kGrowth = 5;
    return {.burst = 1,
            .offset = {0, 0.15f, 0},
            .upright = true,
            .life = {0.4f},
            .stamp = Stamp::Ring,
            .facing = Facing::Up,
            .size = {size / kGrowth},
            .endSize = kGrowth,
            .colors = {color},
            .fadeOut = 0.7f,
            .glows = true};
}

// The fixed parts of life and size keep sparks visible when the reach is small. A reach of 4 gives
// lives of 0.28 to 0.58 s and speeds of 10 to 22.
Emitter Sparks(int count, float reach, const Fire& fire) {
    return {.burst = count,
            .cone = 80,
            .upright = true,
            .life = {0.2f + reach * 0.02f, 0.3f + reach * 0.07f},
            .speed = {reach * 2.5f, reach * 5.5f},
            .gravity = 16,
            .drag = 2.5f,
            .stamp = Stamp::Disc,
            .facing = Facing::Velocity,
            .stretch = 0.045f,
            .size = {0.12f + reach * 0.015f, 0.18f + reach * 0.025f},
            .endSize = 0.5f,
            .colors = {fire.core, fire.hot, fire.cool},
            .glows = true};
}

Emitter Chunks(int count, float size, float reach, std::vector<Color> colors) {
    // From the range of a throw at 45 degrees, v * v / g. A reach of 6 gives sqrt(6 * 24) = 12
    // m/s, and a flight, reckoned straight up and down, of 2 * 12 / 24 = 1 s. Chunks then live 1.2
    // to 1.8 s, which leaves time to bounce and lie before they fade. The reach must not be
    // negative, or the root is not a number.
    const float speed = std::sqrt(reach * kChunkGravity);  // what throws a thing that far
    const float flight = 2 * speed / kChunkGravity;
    return {.burst = count,
            .cone = 55,
            .upright = true,
            .life = {flight * 1.2f, flight * 1.8f},
            .speed = {speed * 0.7f, speed * 1.35f},
            .gravity = kChunkGravity,
            .spin = {200, 600},
            .bounce = true,
            .mesh = ChunkMesh(),
            .size = {size * 0.55f, size},
            .palette = std::move(colors),
            .fadeOut = 0.25f};
}

// Skirt builds its jets from this block, so changes to drag, spin or colour here also show in
// every Fireball.
Emitter Dust(int count, float size) {
    return {.burst = count,
            .cone = 70,
            .upright = true,
            .life = {0.4f, 0.7f},
            .speed = {size * 1.5f, size * 4},
            .gravity = -size,
            .drag = 5,
            .spin = {10, 40},
            .size = {size * 0.6f, size},
            .endSize = 1.8f,
            .colors = {kDustColor.WithAlpha(0.85f)},
            .fadeOut = 0.7f};
}

// At 30 a second and 0.07 s each, about two glows overlap at any time. That overlap, and the
// missing fade, make a steady light; a lower rate or a shorter life would flicker.
Emitter Halo(float size, Color color) {
    return {.rate = 30,
            .follow = true,
            .life = {0.07f},
            .stamp = Stamp::Glow,
            .size = {size * 0.8f, size},
            .colors = {color},
            .fadeOut = 0,
            .glows = true,
            .additive = 0.3f};
}

// The offset puts the smoke behind an object that flies along +z. Puffs start at half of `size` or
// less and swell 2.2 times, so a size of 1 ends between 0.77 and 1.1.
Emitter SmokeTrail(float rate, float size, Color color) {
    return {.rate = rate,
            .offset = {0, 0, -1.2f},
            .box = {0, 0, 1.4f},  // fills the gap between one frame's place and the next
            .life = {0.25f, 0.5f},
            .speed = {0.2f, 0.9f},
            .spin = {20, 60},
            .size = {size * 0.35f, size * 0.5f},
            .endSize = 2.2f,
            .colors = {color},
            .fadeOut = 0.8f};
}

// With 40 a second living 0.15 to 0.3 s, some 6 to 12 sparks are alive at once.
Emitter SparkTrail(float size, const Fire& fire) {
    return {.rate = 40,
            .life = {0.15f, 0.3f},
            .speed = {size * 3, size * 8},
            .stamp = Stamp::Flash,
            .size = {size * 0.5f, size},
            .endSize = 0.4f,
            .colors = {fire.core, fire.hot, fire.cool},
            .glows = true};
}

// Grows to `size` in the same way as GroundRing. About 20 * 0.2 = 4 rings show at a time, so the
// rate and the life set the trail's length together.
Emitter RingTrail(float size, const Fire& fire) {
    constexpr float kGrowth = 2.5f;
    return {.rate = 20,
            .life = {0.2f},
            .stamp = Stamp::Ring,
            .size = {size / kGrowth},
            .endSize = kGrowth,
            .colors = {fire.core, fire.hot, fire.cool},
            .fadeOut = 0.6f,
            .glows = true};
}

List Muzzle(float size, const Fire& fire) {
    Emitter glow = Flash(size * 1.7f, fire.hot);
    Emitter star = Star(size, fire.core);
    Emitter tongue = Star(size * 0.7f, fire.hot);
    tongue.offset = {0, 0, size * 0.5f};
    glow.lightRange = size * 4;
    // The list copies its parts, so the light range and the offset must be set before this line.
    // The loop then works on the copies by reference and gives all three one short life, in place
    // of those from Flash and Star.
    List flash{glow, tongue, star};
    for (Emitter& part : flash) {
        part.follow = true;
        part.life = {0.07f};
    }
    return flash;
}

List BulletHit(float size, const Fire& fire) {
    Emitter glow = Flash(size * 1.5f, fire.hot);
    glow.life = {0.12f};
    // A size of 1 throws three sparks; a very small one rounds to none and leaves just the glow
    // and the star.
    return {glow, Star(size, fire.core), Sparks(RoundToInt(size * 3), size, fire)};
}

List Fireball(float radius, const Fire& fire) {
    // One number scales the crowd: a radius of 4 gives 4 + 6 = 10 puffs of smoke and 10 chunks,
    // and 20 flames and 20 sparks. With the eight jets the list holds 17 emitters, so a large
    // count costs more than it seems.
    const int amount = RoundToInt(4 + radius * 1.5f);
    return Join(
        Skirt(radius),
        {GroundRing(radius * 3.2f, fire.core), Plume(amount, radius),
         Chunks(amount, 0.3f + radius * 0.06f, radius * 1.5f, {kSoil, kSoot, kSoil.Shaded(1.3f)}),
         Flames(amount * 2, radius, fire), Heart(radius, fire), Sparks(amount * 2, radius * 1.4f, fire),
         Flash(radius * 3.2f, Lerp(fire.hot, fire.cool, 0.5f)), Tongues(radius, fire), Star(radius * 2.4f, fire.core)});
}

List Burning(float size) {
    // This effect uses rates instead of bursts, so it goes on for as long as it is played. Five
    // puffs a second that live 1.4 to 2 s keep 7 to 10 in the air.
    const Emitter smoke{.rate = 5,
                        .offset = {0, size * 0.9f, 0},
                        .box = Vec3(size * 0.4f),
                        .cone = 14,
                        .upright = true,
                        .life = {1.4f, 2},
                        .speed = {size * 1.1f, size * 1.6f},
                        .spin = {10, 30},
                        .size = {size * 0.5f, size * 0.7f},
                        .endSize = 2.2f,
                        .colors = {kSoot.WithAlpha(0.75f), kAsh.WithAlpha(0.4f)},
                        .fadeIn = 0.15f,
                        .fadeOut = 0.6f};
    const Emitter flames{.rate = 18,
                         .box = {size * 0.8f, 0, size * 0.8f},
                         .cone = 12,
                         .upright = true,
                         .life = {0.4f, 0.7f},
                         .speed = {size * 1.2f, size * 2.2f},
                         .spin = {20, 80},
                         .size = {size * 0.6f, size * 0.9f},
                         .endSize = 0.45f,
                         .colors = {kFlame.core, kFlame.hot, kFlame.cool},
                         .fadeIn = 0.1f,
                         .glows = true};
    // Flash comes as a single burst, so the burst is cleared and a rate set instead. Four a second
    // living 0.5 s means two at once, and as one fades in over half its life the other fades out,
    // which holds the light nearly even.
    Emitter glow = Flash(size * 2.4f, Lerp(kFlame.hot, kFlame.cool, 0.6f).WithAlpha(0.4f));
    glow.burst = 0;
    glow.rate = 4;
    glow.life = {0.5f};
    glow.fadeIn = glow.fadeOut = 0.5f;
    return {smoke, flames, glow};
}

// `first` is taken by value, so the caller's list stays as it was, and joining a list to itself
// works.
List Join(List first, const List& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace Content::Emitters
