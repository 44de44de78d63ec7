#pragma once

#include "engine/scene/Component.h"

namespace Content {

// Knocks a fresh ragdoll off its feet. The killing impact pushes from right under the body, so by itself it would leave
// a shot soldier teetering upright, and lift a blasted one like a statue. Goes on a child of the torso that is switched
// on with the ragdoll.
class DeathTumble : public Engine::Component {
public:
    Engine::Ref<Engine::Object> body;  // what all the limbs hang from

private:
    void OnEnable() override;

    Engine::Routine Tumble();
};

}  // namespace Content
