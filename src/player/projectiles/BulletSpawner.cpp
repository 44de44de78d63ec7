/*
 * Turns a fire request into one projectile: it picks the pool for the weapon's template, aims at
 * the point under the view centre, adds random spread, launches and plays the flash. A pool is
 * made when a template is first needed. `_currentbulletPool` and `_randomDirection` carry the
 * choice from step to step, so SelectPool and RotateSpawner must run before a shot is launched.
 */
#include "player/projectiles/BulletSpawner.h"

#include "core/Tags.h"
#include "core/events/InputEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/events/WeaponEvents.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "player/projectiles/BulletPool.h"
#include "player/projectiles/Projectiles.h"
#include "player/rig/PlayerCameraController.h"
#include "player/weapons/Weapon.h"

namespace Weapons {

using namespace Engine;
using Player::Weapons::Weapon;

namespace {

constexpr int kWarmBullets = 50;
constexpr int kWarmMissiles = 1;
constexpr Vec2 kViewCenter{0.5f, 0.5f};
constexpr float kAimGizmoRadius = 0.5f;

}  // namespace

void BulletSpawner::OnCreate() {
    _camController = Owner().GetInParent<Player::Components::PlayerCameraController>();
    _bulletParent = Owner().SceneRoot().AddChild("BulletParent");
}

void BulletSpawner::OnEnable() {
    Listen(Events::InputEvents::onStartShoot, &BulletSpawner::Shoot);
    Listen(Events::WeaponEvents::onInitializeBulletSpawner, &BulletSpawner::SetWeapons);
}

void BulletSpawner::OnStart() {
    for (const Object* child : Owner().Children()) {
        if (auto* flash = child->Get<ParticleSystem>()) _muzzleFlashes.emplace_back(flash);
    }
}

void BulletSpawner::OnDrawGizmos(bool /*selected*/) {
    Gizmos::SetColor({1, 0, 0, 1});
    Gizmos::DrawSphere(_targetPoint, kAimGizmoRadius);
}

void BulletSpawner::SetWeapons(Weapon& weapon) {
    if (std::ranges::find(_weaponList, Ref<Weapon>(weapon)) == _weaponList.end()) _weaponList.emplace_back(weapon);
    // The whole list is walked again, so a slot that was empty at an earlier call gets its pool
    // now. The last pool selected stays current until Shoot selects another.
    for (const Ref<Weapon>& slot : _weaponList) {
        if (slot && slot->HasWeapon()) SelectPool(*slot);
    }
}

void BulletSpawner::Shoot(Weapon& weapon) {
    if (!weapon.HasWeapon()) return;
    SelectPool(weapon);
    SpawnBullet(weapon);
}

void BulletSpawner::SelectPool(const Weapon& weapon) {
    for (const Ref<BulletPool>& pool : _bulletPools) {
        // Set before the comparison, so a match needs no further step. If no pool matches, AddPool
        // replaces the value.
        _currentbulletPool = pool;
        if (pool->ProjectilePrefab() == weapon.ProjectilePrefab()) return;
    }
    AddPool(weapon);
}

void BulletSpawner::AddPool(const Weapon& weapon) {
    _currentbulletPool = _bulletParent->Add<BulletPool>(weapon.ProjectilePrefab());
    _bulletPools.push_back(_currentbulletPool);
    SetInitialPoolCount(weapon);
}

// Fills a new pool ahead of the first shot. The projectiles are held until the full number is out;
// ending each one at once would let the pool hand the same copy out again.
void BulletSpawner::SetInitialPoolCount(const Weapon& weapon) {
    std::vector<Projectiles*> taken;
    while (std::ssize(taken) < (weapon.IsMachineGun() ? kWarmBullets : kWarmMissiles)) {
        Projectiles* projectile = Launch(weapon);
        // A missing template fails every time, so without this the loop would not end.
        if (!projectile) break;
        taken.push_back(projectile);
    }
    for (Projectiles* projectile : taken) projectile->DisableGO();
}

void BulletSpawner::SpawnBullet(const Weapon& weapon) {
    if (weapon.type != Enums::PlayerWeaponType::Unset) {
        Events::VibrationEvents::Vibrate(weapon.IsMachineGun() ? Enums::VibrationType::MachineGun
                                                               : Enums::VibrationType::Missile);
    }
    RotateSpawner(weapon);
    if (!Launch(weapon)) return;

    const int flash = weapon.Stats().muzzleFlashIndex;
    // An index that is negative or beyond the flashes found at the start means no flash.
    if (flash >= 0 && flash < std::ssize(_muzzleFlashes) && _muzzleFlashes[flash]) _muzzleFlashes[flash]->Play();
}

void BulletSpawner::RotateSpawner(const Weapon& weapon) {
    if (const Camera* camera = Camera::Main()) {
        // The ray starts at the camera, not at the muzzle, so turning the muzzle to the hit point
        // makes the shot meet what the screen centre shows. Without a hit the shot flies parallel
        // to the view.
        if (const auto hit = Physics::Raycast(camera->ViewportPointToRay(kViewCenter), raycastDistance, hitLayer)) {
            _targetPoint = hit->point;
            Owner().LookAt(_targetPoint);
        } else {
            Owner().SetRotation(camera->Owner().Rotation());
        }
    }

    const auto stray = [&](float custom) {
        const float spread = customSpread ? custom : weapon.Stats().blueBulletInfo.Spread;
        return Random().Range(-spread, spread);
    };
    // Drawn in separate statements, since the order in which constructor arguments are evaluated
    // is not fixed.
    const float pitch = stray(verticalSpread);
    const float yaw = stray(horizontalSpread);
    const Vec3 aim = Owner().EulerAngles();
    // An aim of (10, 90) with strays of 1 and -2 and no offset gives (11, 88, 0). The spread stays
    // out of the spawner's own rotation.
    _randomDirection = Vec3(aim.x + pitch, aim.y + yaw, 0) + aimOffset;
}

Projectiles* BulletSpawner::Launch(const Weapon& weapon) {
    Projectiles* projectile = _currentbulletPool->Launch(Owner().Position(), Euler(_randomDirection));
    if (!projectile) return nullptr;
    // A reused projectile still carries the damage, speed and side of its last flight until this
    // call.
    projectile->Initialize(weapon.GetDamage(), weapon.GetRadius(), Tags::kPlayer, weapon.Stats(),
                           _camController ? _camController->TargetSoldier() : nullptr);
    return projectile;
}

}  // namespace Weapons
