#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "engine/physics/Collider.h"

namespace Engine {
class Blast;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Settings {
struct WeaponStats;
}

namespace Soldiers {
class SoldierEvents;
}

namespace Weapons {

class BulletPool;
class ScorchMark;

// Any bullet, missile or thrown charge, beside a SweptSphere. It detonates on the ground, a prop, a fragment or a unit
// of another side, and goes back to its pool once its impact has played out. This base does not move.
class Projectiles : public Engine::Component, public Engine::TriggerListener {
public:
    float lifeTime = 5;  // seconds of real time, after which it ends whatever it is doing
    Enums::PlayerWeaponType weaponType = Enums::PlayerWeaponType::MachineGun;
    bool missileDrop = false;  // part of a salvo: never pooled, only deactivated

    Engine::Ref<Engine::Object> bulletEffect;          // what is seen flying
    Engine::Ref<Engine::ParticleSystem> impactEffect;  // its duration, in real time, delays the return to the pool
    Engine::Ref<Engine::ParticleSystem> dustEffect;    // optional
    Engine::Ref<Engine::Object> decalEffect;           // optional; carries a ScorchMark and a renderer
    std::string soundEffect;

    Engine::Event<> onHit;

    // Starts a flight; the target is optional. The second form takes the radius from the stats.
    void Initialize(int damage, float radius, std::string_view tag, const Settings::WeaponStats& stats,
                    Engine::Object* target);
    void Initialize(int damage, std::string_view tag, const Settings::WeaponStats& stats, Engine::Object* target);

    Engine::Object* BulletEffect() const { return bulletEffect.Get(); }
    int Damage() const { return _damage; }
    bool StopBullet() const { return _hitDone; }
    float BulletSpeed() const { return _bulletSpeed; }  // metres a second
    Engine::Object* Target() const { return _target.Get(); }
    const std::string& BulletTag() const { return _bulletTag; }  // the shooter's side
    Enums::PlayerWeaponType WeaponType() const { return weaponType; }

    void SetPool(BulletPool& pool);
    void Hit() { onHit.Raise(); }

    // Ends the flight.
    void DisableGO();

protected:
    void OnCreate() override;
    virtual void SetTarget(Engine::Object* target);

private:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    float ImpactDuration() const;
    void PlayImpactEffect();
    void HitEnemies();
    void PlayDustEffect();
    void PlayDecalEffect();
    void ResetProjectile();

    // Of the present flight.
    float _bulletSpeed = 0;
    int _damage = 0;
    std::string _bulletTag;
    float _impactForce = 100;
    float _impactRadius = 1;  // metres
    float _upwardForce = 300;

    Engine::Ref<Engine::Blast> _fragmentBlast;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<ScorchMark> _scorchMark;
    Engine::Ref<Engine::Renderer> _decalRenderer;
    float _decalOrigAlpha = 1;
    Engine::Ref<BulletPool> _pool;
    Engine::Ref<Engine::Object> _target;
    std::vector<Engine::Ref<Soldiers::SoldierEvents>> _soldiersHit;  // once for each collider
    Engine::Timer _lifeTimer;
    Engine::Timer _impactTimer;
    bool _hitDone = false;
    bool _bulletEffectActive = false;
};

}  // namespace Weapons
