#pragma once

#include "engine/physics/Collider.h"

namespace Props {

// Sets off the PropsExplosion on its object, once, when a unit of either side enters its trigger.
class LandMine : public Engine::Component, public Engine::TriggerListener {
public:
    void SetLocalXPosition(float posX);
    bool HasExploded() const { return _destroyed; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _destroyed = false;
};

}  // namespace Props
