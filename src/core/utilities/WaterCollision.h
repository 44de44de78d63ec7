#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace Water {

// Makes a splash for whatever enters its trigger. The splash must remove itself.
class WaterCollision : public Engine::Component, public Engine::TriggerListener {
public:
    Engine::Template splashPrefab;
    Engine::Vec3 splashScale{0.25f, 0.25f, 0.25f};

private:
    void OnTriggerEnter(Engine::Collider& other) override {
        Engine::Instantiate(splashPrefab, &Owner(), [&](Engine::Object& splash) {
            splash.SetLocalScale(splashScale);
            splash.SetPosition(other.ClosestPoint(Owner().Position()));
        });
    }
};

}  // namespace Water
