#pragma once

#include "player/rig/PlayerComponent.h"

namespace Player::Components {

// Keeps the player's gun at a fixed point of the view, and a second one across from it once it has been won.
// An enemy camera's rig has no guns, and leaves both fields empty.
class PlayerBulletSpawnerPositioner : public Base::PlayerComponent {
public:
    Engine::Ref<Engine::Object> bulletSpawner;
    Engine::Ref<Engine::Object> bulletSpawner_2nd;

    void EnableSecondSpawner();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Place(const Engine::Ref<Engine::Object>& spawner, Engine::Vec3 viewportOffset) const;
};

}  // namespace Player::Components
