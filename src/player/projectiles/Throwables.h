#pragma once

#include "core/utilities/TweenSetup.h"
#include "player/projectiles/Projectiles.h"

namespace Weapons {

// Thrown in one arc to where its target stood at the launch.
class Throwables : public Projectiles {
public:
    float jumpPower = 1;  // metres that the arc rises above the straight line
    Utilities::Tween::TweenSetup jump;

private:
    void SetTarget(Engine::Object* target) override;
};

}  // namespace Weapons
