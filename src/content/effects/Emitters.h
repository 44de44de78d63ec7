#pragma once

#include <vector>

#include "engine/particles/Emitter.h"

// The blocks that effects are put together from. Sizes are metres.
namespace Content::Emitters {

using List = std::vector<Engine::Emitter>;

// The colours of one kind of fire, from its heart to its dying edge.
struct Fire {
    Engine::Color core;
    Engine::Color hot;
    Engine::Color cool;
};

inline constexpr Fire kFlame{Engine::Color::Hex(0xFFF7B8), Engine::Color::Hex(0xFFB020), Engine::Color::Hex(0xF0481A)};
inline constexpr Fire kEmber{Engine::Color::Hex(0xFFE0A8), Engine::Color::Hex(0xFF6A28), Engine::Color::Hex(0xC8201C)};
inline constexpr Fire kLemon{Engine::Color::Hex(0xFFFFE8), Engine::Color::Hex(0xFFEA30), Engine::Color::Hex(0xFF9A18)};
inline constexpr Fire kIon{Engine::Color::Hex(0xF0FFFF), Engine::Color::Hex(0x48F0FF), Engine::Color::Hex(0x2078F0)};
inline constexpr Fire kVenom{Engine::Color::Hex(0xF8FFD0), Engine::Color::Hex(0x9CFF38), Engine::Color::Hex(0x20B060)};
inline constexpr Fire kNova{Engine::Color::Hex(0xFFF0FF), Engine::Color::Hex(0xFF5CE8), Engine::Color::Hex(0x7830F0)};

// --- Single blocks
Engine::Emitter Flash(float size, Engine::Color color);
Engine::Emitter Star(float size, Engine::Color color);
Engine::Emitter GroundRing(float size, Engine::Color color);
Engine::Emitter Sparks(int count, float reach, const Fire& fire);
Engine::Emitter Chunks(int count, float size, float reach, std::vector<Engine::Color> colors);
Engine::Emitter Dust(int count, float size);

// Rides on its object for as long as the effect loops.
Engine::Emitter Halo(float size, Engine::Color color);

// Left behind by something that flies along its z, `rate` puffs a second.
Engine::Emitter SmokeTrail(float rate, float size, Engine::Color color);

// The same in fire.
Engine::Emitter SparkTrail(float size, const Fire& fire);
Engine::Emitter RingTrail(float size, const Fire& fire);

// --- Whole effects
List Muzzle(float size, const Fire& fire);
List BulletHit(float size, const Fire& fire);
List Fireball(float radius, const Fire& fire);
List Burning(float size);

// One after the other.
List Join(List first, const List& second);

}  // namespace Content::Emitters
