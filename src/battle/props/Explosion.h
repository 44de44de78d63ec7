#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Props {

// The blast of a prop such as a gas tank. It hurts every unit in reach, of either side and invulnerable or not, and
// every other prop.
class Explosion : public Engine::Component {
public:
    int damage = 100;
    float explosionForce = 0;
    float explosionRadius = 0;  // metres
    float upwardForce = 0;
    Engine::Ref<Engine::ParticleSystem> explosionEffects;  // optional
    Engine::Ref<Engine::Object> scorchEffect;              // optional; a decal, which may carry a ScorchMark
    std::string soundEffect;
    Enums::VibrationType vibrationType = Enums::VibrationType::BlueSoldierDeath;

    virtual void StartExplode() { Run(Explode()); }

private:
    Engine::Routine Explode();
    void HitAllInReach();
    void Scorch();
};

// An explosion that also swaps the prop's intact model for a deformed one.
class PropsExplosion : public Explosion {
public:
    bool switchModel = false;
    Engine::Ref<Engine::Object> defaultModels;
    Engine::Ref<Engine::Object> deformedModels;

    void StartExplode() override;

private:
    void OnStart() override;
};

}  // namespace Props
