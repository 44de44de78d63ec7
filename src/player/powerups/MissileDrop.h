#pragma once

#include "engine/scene/Component.h"

namespace Settings {
struct WeaponStats;
}

namespace Weapons {
class Projectiles;
}

namespace Powerups {

// One missile of a salvo, and the marker on the ground that announces it.
class MissileDrop : public Engine::Component {
public:
    Engine::Ref<Engine::Object> targetDecal;
    Engine::Ref<Weapons::Projectiles> projectile;  // a child, high above
    Engine::LayerMask groundLayer;

    void InitializeMissile(const Settings::WeaponStats& stats);
    void SetLocalXPosition(float posX);
    void DisableTargetDecal();
    bool HasStruck() const { return _struck; }

private:
    void OnEnable() override;
    void OnStart() override;

    bool _struck = false;
};

}  // namespace Powerups
