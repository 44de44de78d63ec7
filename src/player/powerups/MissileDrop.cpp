/*
 * Ties one missile to its marker: the marker is laid on the ground at the start and switched off
 * when the projectile reports its hit, which also lets the spawner clear the drop on a later
 * salvo.
 */
#include "player/powerups/MissileDrop.h"

#include "core/Tags.h"
#include "core/settings/WeaponStats.h"
#include "player/projectiles/Projectiles.h"
#include "player/projectiles/ScorchMark.h"

namespace Powerups {

using namespace Engine;

namespace {

constexpr float kMarkerProbeHeight = 50;  // metres

}  // namespace

void MissileDrop::OnEnable() {
    if (projectile) Listen(projectile->onHit, &MissileDrop::DisableTargetDecal);
}

void MissileDrop::OnStart() {
    if (targetDecal) Weapons::LayOnGround(*targetDecal, kMarkerProbeHeight, groundLayer);
}

void MissileDrop::InitializeMissile(const Settings::WeaponStats& stats) {
    // The target is the drop's own object, so a projectile with `missileDrop` set turns to face
    // it.
    if (projectile) projectile->Initialize(stats.blueBulletInfo.Damage, Tags::kPlayer, stats, &Owner());
}

void MissileDrop::SetLocalXPosition(float posX) {
    const Vec3 position = Owner().LocalPosition();
    Owner().SetLocalPosition({posX, position.y, position.z});
}

void MissileDrop::DisableTargetDecal() {
    _struck = true;
    if (targetDecal) targetDecal->SetActive(false);
}

}  // namespace Powerups
