#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/render/Drawable.h"

namespace Engine {

// Plays a particle effect at its object. Particles take no gameplay randomness, and vanish when the system is disabled.
class ParticleSystem : public Drawable {
public:
    std::vector<Emitter> emitters;
    float duration = 1;  // seconds for which emitters with a rate keep going
    bool loop = false;
    bool playOnEnable = false;
    bool realTime = false;     // runs on while the game is paused
    bool screenSpace = false;  // drawn over the screens; positions and all lengths are then in reference pixels

    // Starts from the beginning, together with the systems on active descendants. Live particles stay.
    void Play();
    // Ends emission here and on the descendants, and lets the live particles run out.
    void Stop();
    void Clear();

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vec3 position;  // in the object's space when the emitter says `follow`, else in the world
        Vec3 velocity;
        float age;
        float life;
        float size;
        float scale;  // of the object when the particle was released
        float angle;
        float spin;
        std::uint16_t emitter;
        std::uint16_t variant;  // picks a tint and an axis to tumble about
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawListBuilder& builder) const override;

    void Restart();
    void Emit(float step);
    void Release(std::size_t emitterIndex, int count);
    void Move(float step);
    void DrawParticle(DrawListBuilder& builder, const Particle& particle) const;

    std::vector<Particle> _particles;
    float _clock = 0;  // seconds since the start of this round
    bool _emitting = false;
};

}  // namespace Engine
