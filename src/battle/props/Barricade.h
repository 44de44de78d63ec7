#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Props {

// Cover that the enemy shoots at. When its PropsHealth runs out it is blown into pieces, which hurts nobody.
class Barricade : public Engine::Component {
public:
    Engine::Ref<Engine::Object> defaultModel;
    Engine::Ref<Engine::Object> destroyedModel;  // its direct children are the pieces
    Engine::Vec3 explosionOffset;
    float explosionForce = 0;
    float explosionRadius = 0;  // metres
    float upwardForce = 0;
    Engine::Ref<Engine::ParticleSystem> explosionEffects;  // optional

    bool IsDestroyed() const { return _isDestroyed; }
    void StartExplode() { Run(Explode()); }

private:
    void OnStart() override;
    void OnDrawGizmos(bool selected) override;

    Engine::Routine Explode();
    void ScatterPieces();

    bool _isDestroyed = false;
};

}  // namespace Props
