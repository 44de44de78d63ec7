#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Player::Components {
class PlayerCameraController;
}

namespace Player::Weapons {
class Weapon;
}

namespace Weapons {

class BulletPool;
class Projectiles;

// The muzzle of the player's guns: each fire request sends one projectile towards the point under the screen centre.
// The particle systems on its direct children are its muzzle flashes, in order.
class BulletSpawner : public Engine::Component {
public:
    Engine::LayerMask hitLayer = Engine::LayerMask::All();  // what the aim ray can hit
    float raycastDistance = 1000;
    Engine::Vec3 aimOffset;  // degrees added to every shot

    bool customSpread = false;  // use these two, in degrees either way, in place of the weapon's spread
    float horizontalSpread = 0;
    float verticalSpread = 0;

    void Shoot(Player::Weapons::Weapon& weapon);
    void SetWeapons(Player::Weapons::Weapon& weapon);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDrawGizmos(bool selected) override;

    void SelectPool(const Player::Weapons::Weapon& weapon);
    void AddPool(const Player::Weapons::Weapon& weapon);
    void SetInitialPoolCount(const Player::Weapons::Weapon& weapon);
    void SpawnBullet(const Player::Weapons::Weapon& weapon);
    void RotateSpawner(const Player::Weapons::Weapon& weapon);
    Projectiles* Launch(const Player::Weapons::Weapon& weapon);

    Engine::Ref<Player::Components::PlayerCameraController> _camController;
    Engine::Ref<Engine::Object> _bulletParent;  // holds the pools and their projectiles, away from the moving rig
    std::vector<Engine::Ref<BulletPool>> _bulletPools;
    Engine::Ref<BulletPool> _currentbulletPool;
    std::vector<Engine::Ref<Player::Weapons::Weapon>> _weaponList;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _muzzleFlashes;
    Engine::Vec3 _randomDirection;  // Euler angles of the next projectile
    Engine::Vec3 _targetPoint;
};

}  // namespace Weapons
