/*
 * Turns the emitters' recipes into particles, ages them and hands them to the draw list. Restart
 * rewinds the clock; each late update then moves the live particles and lets Emit work out from
 * the clock how many new ones are due, which Release rolls and appends. Drawing changes no
 * particle: colour, size and fade are derived from its age. Play and Stop also reach the systems
 * of active child objects, while Clear empties just this one. Particles refer to their recipe by
 * index, so the emitters must keep their order and number while particles live.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/DrawListBuilder.h"

namespace Engine {

namespace {

constexpr int kMaxParticles = 1000;  // in one system
constexpr int kVariants = 840;       // divides evenly among up to eight tints
constexpr float kBounciness = 0.35f;
constexpr float kBounceGrip = 0.55f;  // share of the sliding speed and spin that a bounce leaves
constexpr float kFlashBrightness = 1.6f;
constexpr float kFullTurn = 2 * kPi;

struct ParticleDice : RandomStream {
    float Signed() { return Range(-1.0f, 1.0f); }
    float Within(Spread spread) { return Range(spread.min, spread.max); }

    Vec3 InCone(Vec3 axis, float degrees) {
        // Drawing the cosine evenly, not the angle, spreads the directions evenly over the sphere
        // instead of crowding them at the axis. 180 degrees gives -1 to 1, the whole sphere; 90
        // gives 0 to 1, half of it.
        const float along = Range(std::cos(Radians(degrees)), 1.0f);
        const float turn = Range(0.0f, kFullTurn);
        const float out = std::sqrt(std::max(1 - along * along, 0.0f));
        return LookRotation(axis) * Vec3(std::cos(turn) * out, std::sin(turn) * out, along);
    }
};

Color ColorAt(const Emitter& emitter, float progress, std::size_t variant) {
    Color color{1, 1, 1, 1};
    if (!emitter.colors.empty()) {
        // With three colours and progress 0.75 the place is 1.5, halfway between the second and
        // the third.
        const float place = progress * static_cast<float>(emitter.colors.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        const std::size_t after = std::min(before + 1, emitter.colors.size() - 1);
        color = Lerp(emitter.colors[before], emitter.colors[after], place - std::floor(place));
    }
    return emitter.palette.empty() ? color : color * emitter.palette[variant % emitter.palette.size()];
}

float PresenceAt(const Emitter& emitter, float progress) {
    // The lower of the two fades wins. With a fadeOut of 0.4, a particle at progress 0.8 has half
    // its presence left.
    const float risen = emitter.fadeIn > 0 ? progress / emitter.fadeIn : 1;
    const float left = emitter.fadeOut > 0 ? (1 - progress) / emitter.fadeOut : 1;
    return std::min({risen, left, 1.0f});
}

// Guns play their flashes many times a second, so this walks the objects without making a list of them.
template <class Visit>
void ForEachSystem(const Object& object, Visit visit) {
    if (auto* system = object.Get<ParticleSystem>()) visit(*system);
    for (const Object* child : object.Children()) {
        // An inactive child hides its whole branch, but the object that the walk starts from is
        // not checked.
        if (child->ActiveSelf()) ForEachSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    // Live particles are left to finish their lives.
    ForEachSystem(Owner(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Restart() {
    // Live particles stay, so a replayed flash adds to what is still in the air.
    _clock = 0;
    _emitting = true;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) return;
    const float step = realTime ? Time::RealDelta() : Time::Delta();
    // Moving comes first, so that new particles keep age 0 and their starting place until the next
    // update.
    Move(step);
    if (_emitting) Emit(step);
}

void ParticleSystem::Emit(float step) {
    const float from = _clock;
    _clock += step;
    bool waiting = false;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const Emitter& emitter = emitters[i];
        // Counts all that is due by a given time, so the difference between two times loses no
        // fractions however short the steps. At a rate of 10 one particle comes in the first step
        // and the next once the clock passes 0.1 s.
        const auto releasedBy = [&](float time) {
            const float running = std::min(time, duration) - emitter.delay;
            const int steady = static_cast<int>(std::ceil(std::max(running, 0.0f) * emitter.rate));
            return time > emitter.delay ? emitter.burst + steady : 0;
        };
        Release(i, releasedBy(_clock) - releasedBy(from));
        // Matches the strict comparison above: a step of zero length at the very start neither
        // releases the burst nor lets the round end without it.
        waiting = waiting || _clock <= emitter.delay;
    }
    // A delay longer than the duration holds the round open: with a duration of 1 and a delay of
    // 1.5 it ends just after 1.5 s, once that burst is out.
    if (_clock >= duration && !waiting) {
        _clock = 0;
        _emitting = loop;
    }
}

void ParticleSystem::Release(std::size_t emitterIndex, int count) {
    if (count <= 0) return;
    const Emitter& emitter = emitters[emitterIndex];
    ParticleDice& dice = Facility<ParticleDice>();
    const Mat4 toWorld = Owner().LocalToWorld();
    // Followers are stored in the object's space and get its transform when drawn, so nothing is
    // applied here. The others are stored in the world as they were born; upright ones take only
    // the scale, read from the x axis.
    const float scale = emitter.follow ? 1 : glm::length(Vec3(toWorld[0]));
    const glm::mat3 turn = emitter.follow || emitter.upright ? glm::mat3(scale) : glm::mat3(toWorld);
    const Vec3 origin = emitter.follow ? Vec3(0) : Vec3(toWorld[3]);

    // What exceeds the limit is dropped, not postponed, as the clock has already counted it. With
    // 998 alive, a burst of 10 releases 2.
    for (count = std::min(count, kMaxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 way = dice.InCone(emitter.direction, emitter.cone);
        const Vec3 inBox = emitter.box * Vec3{dice.Signed(), dice.Signed(), dice.Signed()} * 0.5f;
        _particles.push_back({
            .position = origin + turn * (emitter.offset + inBox + way * (emitter.radius * dice.Value())),
            .velocity = turn * way * dice.Within(emitter.speed),
            .age = 0,
            .life = std::max(dice.Within(emitter.life), 0.001f),
            .size = dice.Within(emitter.size),
            .scale = scale,
            // A puff is shaded from above, so it starts nearly upright.
            .angle = dice.Signed() * (emitter.stamp == Stamp::Puff && !emitter.mesh ? 0.7f : kFullTurn),
            .spin = Radians(dice.Within(emitter.spin)) * (dice.Signed() < 0 ? -1.0f : 1.0f),
            .emitter = static_cast<std::uint16_t>(emitterIndex),
            .variant = static_cast<std::uint16_t>(dice.Range(0, kVariants)),
        });
    }
}

void ParticleSystem::Move(float step) {
    for (Particle& particle : _particles) {
        const Emitter& emitter = emitters[particle.emitter];
        particle.age += step;
        particle.velocity.y -= emitter.gravity * particle.scale * step;
        // Dividing can only slow the particle, never reverse it, however long the step: a drag of
        // 4 over 0.5 s leaves a third of the speed.
        particle.velocity /= 1 + emitter.drag * step;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        // Only a falling particle bounces, so one that starts below the ground can rise through
        // it. A fall at 10 m/s comes back up at 3.5.
        if (emitter.bounce && particle.position.y < 0 && particle.velocity.y < 0) {
            particle.position.y = 0;
            particle.velocity *= Vec3(kBounceGrip, -kBounciness, kBounceGrip);
            particle.spin *= kBounceGrip;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(DrawListBuilder& builder) const {
    for (const Particle& particle : _particles) DrawParticle(builder, particle);
}

void ParticleSystem::DrawParticle(DrawListBuilder& builder, const Particle& particle) const {
    const Emitter& emitter = emitters[particle.emitter];
    const float progress = particle.age / particle.life;
    const float presence = PresenceAt(emitter, progress);
    // Halfway through its life a particle has made 7/8 of its change: with an endSize of 3 it is
    // already 2.75 times its first size.
    const float grown = 1 - (1 - progress) * (1 - progress) * (1 - progress);
    Color color = ColorAt(emitter, progress, particle.variant);
    float size = particle.size * particle.scale * glm::mix(1.0f, emitter.endSize, grown);
    Vec3 center = particle.position;
    Vec3 velocity = particle.velocity;
    if (emitter.follow) {
        const Mat4& toWorld = Owner().LocalToWorld();
        center = toWorld * Vec4(center, 1);
        velocity = toWorld * Vec4(velocity, 0);
        size *= glm::length(Vec3(toWorld[0]));
    }

    if (emitter.lightRange > 0) {
        const Vec3 glow = Rgb(color) * (presence * kFlashBrightness);
        builder.AddLamp({.position = center + Vec3(0, 0.5f, 0), .range = emitter.lightRange, .color = glow});
    }
    if (emitter.mesh) {
        const auto seed = static_cast<float>(particle.variant);
        // The axis comes from the stored variant, so it stays the same from frame to frame and
        // only the angle turns.
        const Quat tumble = glm::angleAxis(particle.angle, Normalized(Vec3(std::sin(seed), 0.4f, std::cos(seed))));
        builder.AddMesh(emitter.mesh, Compose(center, tumble, Vec3(size * presence)),
                        {.color = color, .shading = emitter.glows ? Shading::Unlit : Shading::Lit}, false);
        return;
    }

    Vec3 right = screenSpace ? Vec3(1, 0, 0) : builder.ViewRight();
    Vec3 up = screenSpace ? Vec3(0, 1, 0) : builder.ViewUp();
    if (emitter.facing == Facing::Up) {
        right = {1, 0, 0};
        up = {0, 0, 1};
    }
    Vec2 heading(std::cos(particle.angle), std::sin(particle.angle));
    Vec2 reach(size * 0.5f);
    // Only motion across the stamp's plane counts. At 10 m/s a stretch of 0.05 adds half a metre
    // to the length; with no such motion the particle's own angle stands.
    const Vec2 drift(glm::dot(velocity, right), glm::dot(velocity, up));
    if (const float speed = glm::length(drift); emitter.facing == Facing::Velocity && speed > 0) {
        heading = drift / speed;
        reach.x += speed * emitter.stretch * 0.5f;
    }
    if (screenSpace) {
        center.z = 0;
    } else if (emitter.facing == Facing::Camera) {
        // Brought nearer and made smaller to match, it looks the same but is not sliced by the ground.
        const Vec3 toEye = builder.Eye() - center;
        // A stamp reaching 1 m, seen from 4 m, moves to 3 m at three quarters of its size. The cap
        // stops it halfway to the eye.
        const float share = std::min(reach.y / (glm::length(toEye) + 0.001f), 0.5f);
        center += toEye * share;
        reach *= 1 - share;
    }
    color.a *= presence;
    // The second axis is the first turned by a quarter, so the stamp keeps its right angles.
    builder.AddStamp(screenSpace ? StampLayer::Screen : StampLayer::Effects, emitter.stamp, center,
                     (right * heading.x + up * heading.y) * reach.x, (up * heading.x - right * heading.y) * reach.y,
                     {color, emitter.glows || screenSpace, emitter.additive});
}

}  // namespace Engine
