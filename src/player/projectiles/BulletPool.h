#pragma once

#include "engine/scene/ObjectPool.h"
#include "engine/scene/Template.h"

namespace Weapons {

class Projectiles;

// The copies of one projectile template, kept as children of the pool's object. They come back by themselves.
class BulletPool : public Engine::Component {
public:
    Engine::Template projectilePrefab;

    explicit BulletPool(Engine::Template prefab = {});

    const Engine::Template& ProjectilePrefab() const { return projectilePrefab; }
    void SetPrefab(Engine::Template prefab) { projectilePrefab = std::move(prefab); }
    Engine::ObjectPool<Projectiles>& Pool() { return _pool; }

    // A projectile, placed and switched on, for the caller to initialise. None if the template is missing.
    Projectiles* Launch(Engine::Vec3 position, Engine::Quat rotation);

    int ActiveCount() const { return _createdCount - InactiveCount(); }
    int InactiveCount() const { return _pool.IdleCount(); }

private:
    Projectiles& CreateBullet();
    static void ReturnToPool(Projectiles& projectile);

    Engine::ObjectPool<Projectiles> _pool;
    int _createdCount = 0;
};

}  // namespace Weapons
