#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Light;
class VirtualCamera;
}  // namespace Engine

namespace Player::Components {

// Fades a rig's spot light in while its camera is live and out otherwise, or the lights of several rigs would pile up
// on the locked enemy.
class SearchLight : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::Light> light;
    float intensity = 1;
    float fadeSeconds = 0.4f;  // of game time

private:
    void OnLateUpdate() override;
};

}  // namespace Player::Components
