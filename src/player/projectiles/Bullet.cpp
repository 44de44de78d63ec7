/*
 * Moves a projectile forward each frame until it has hit, then turns it towards its living target,
 * so a new heading takes effect with the next frame's step.
 */
#include "player/projectiles/Bullet.h"

#include "battle/units/SoldierBase.h"
#include "battle/vehicles/ModelHandler.h"

namespace Weapons {

using namespace Engine;

namespace {

constexpr Vec3 kHomingOffset{0, 0.5f, 0};

}  // namespace

void Bullet::OnUpdate() {
    if (StopBullet()) return;
    Object& object = Owner();
    object.SetPosition(object.Position() + object.Forward() * (BulletSpeed() * Time::Delta()));
    if (_targetSoldier && _targetSoldier->IsDead()) RemoveSoldier();
    if (_targetSoldier && _aimPoint) object.LookAt(_aimPoint->Position() + kHomingOffset);
}

void Bullet::SetTarget(Object* target) {
    Projectiles::SetTarget(target);
    auto* unit = target ? target->Get<Soldiers::SoldierBase>() : nullptr;
    // Assigned on each launch, so a reused bullet loses its former soldier. `_aimPoint` may keep
    // an old value, which OnUpdate ignores without a soldier.
    _targetSoldier = unit && !unit->IsDead() ? unit : nullptr;
    if (!_targetSoldier) return;
    const auto* model = target->GetInChildren<Soldiers::Vehicles::ModelComponents>();
    _aimPoint = model ? &model->Owner() : target;
}

}  // namespace Weapons
