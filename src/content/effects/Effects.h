#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Content {

enum class Effect {
    // Along the object's z.
    MuzzleFlash,
    CannonFlash,

    SmallExplosion,  // fills about 2.5 m round it
    Explosion,       // 4 m
    BigExplosion,    // 7 m, and goes on burning
    VehicleExplosion,
    WreckFire,  // burns for some seconds

    BodyBurst,  // a robot or a skeleton falling apart
    LandingDust,
    Splinters,
    Collapse,
    Splash,
    Wake,  // loops, behind a boat

    SupplyBurst,
    SignalSmoke,  // loops
};

// Adds a child with the effect, ready to be played.
Engine::ParticleSystem& AddEffect(Engine::Object& parent, Effect effect, Engine::Vec3 localPosition = Engine::kZero);

// The same for an effect put together from the blocks in Emitters.h.
Engine::ParticleSystem& AddParticles(Engine::Object& parent, std::string name, std::vector<Engine::Emitter> emitters,
                                     Engine::Vec3 localPosition = Engine::kZero);

// Adds a child that blackens the ground at the parent's feet, `size` metres across.
Engine::Object& AddStain(Engine::Object& parent, float size, float darkness = 0.8f);

// The same with a ScorchMark, which keeps it hidden until it is laid on the ground.
Engine::Object& AddScorchMark(Engine::Object& parent, float size, float darkness = 0.8f);

// Registers "Effects/Splash" and "Effects/Collapse", which play with their sound and then remove themselves.
void RegisterEffects();

}  // namespace Content
