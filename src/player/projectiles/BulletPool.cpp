/*
 * Hands out copies of one projectile template and takes them back switched off. A projectile
 * returns itself through the pool's Release, which ends in ReturnToPool.
 */
#include "player/projectiles/BulletPool.h"

#include "engine/base/Log.h"
#include "player/projectiles/Projectiles.h"

namespace Weapons {

using namespace Engine;

BulletPool::BulletPool(Template prefab)
    : projectilePrefab(std::move(prefab)),
      _pool({.create = [this]() -> Projectiles& { return CreateBullet(); }, .onRelease = ReturnToPool}) {}

Projectiles* BulletPool::Launch(Vec3 position, Quat rotation) {
    // Checked up front, because CreateBullet uses the component of the copy without testing it.
    if (!projectilePrefab || !projectilePrefab.Prototype().Get<Projectiles>()) {
        Log::Error("ProjectilesPrefab not found");
        return nullptr;
    }
    Projectiles& projectile = _pool.Take();
    projectile.Owner().SetPosition(position);
    projectile.Owner().SetRotation(rotation);
    // Switched on only once it is placed; this also starts the lifetime timer in
    // Projectiles::OnEnable.
    projectile.Owner().SetActive(true);
    return &projectile;
}

// A new copy starts inactive like any other, so that its first sweep starts at the muzzle.
Projectiles& BulletPool::CreateBullet() {
    const Object& copy = Instantiate(projectilePrefab, &Owner(), [](Object& object) { object.SetActive(false); });
    Projectiles& projectile = *copy.Get<Projectiles>();
    projectile.SetPool(*this);
    // Never lowered: with 50 made and 47 idle, ActiveCount gives 3.
    ++_createdCount;
    return projectile;
}

void BulletPool::ReturnToPool(Projectiles& projectile) { projectile.Owner().SetActive(false); }

}  // namespace Weapons
