/*
 * Pins the guns to viewport points by converting them to world positions every frame, since the
 * camera moves. The second gun stays inactive until the dual weapon event.
 */
#include "player/rig/PlayerBulletSpawnerPositioner.h"

#include "core/events/PowerupEvents.h"
#include "engine/camera/Camera.h"

namespace Player::Components {

using namespace Engine;

void PlayerBulletSpawnerPositioner::OnEnable() {
    Listen(Events::PowerupEvents::onDualWeapon, &PlayerBulletSpawnerPositioner::EnableSecondSpawner);
}

void PlayerBulletSpawnerPositioner::OnStart() {
    if (bulletSpawner_2nd) bulletSpawner_2nd->SetActive(false);
}

void PlayerBulletSpawnerPositioner::OnUpdate() {
    if (!Initialized()) return;
    Place(bulletSpawner, kZero);
    // Viewport x spans 0 to 1, so this shifts by one full screen width: 0.1 becomes 1.1, and -0.1
    // becomes 0.9.
    Place(bulletSpawner_2nd, kRight);
}

void PlayerBulletSpawnerPositioner::EnableSecondSpawner() {
    if (bulletSpawner_2nd) bulletSpawner_2nd->SetActive(true);
}

void PlayerBulletSpawnerPositioner::Place(const Ref<Object>& spawner, Vec3 viewportOffset) const {
    const Camera* camera = Camera::Main();
    if (!spawner || !camera) return;
    spawner->SetPosition(camera->ViewportToWorldPoint(Settings().bulletSpawnerPosition + viewportOffset));
}

}  // namespace Player::Components
