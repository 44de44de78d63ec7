#include "player/projectiles/Throwables.h"

#include "engine/tween/Tween.h"

namespace Weapons {

using namespace Engine;

namespace {

constexpr Vec3 kIntoTheGround{0, -0.15f, 0};  // so that it detonates even if the target has walked on

}  // namespace

void Throwables::SetTarget(Object* target) {
    Projectiles::SetTarget(target);
    if (target) Tweens::Jump(Owner(), target->Position() + kIntoTheGround, jumpPower, jump);
}

}  // namespace Weapons
