#pragma once

#include <vector>

#include "battle/ai/TargetList.h"
#include "battle/units/SoldierBase.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Engine {
class ParticleSystem;
}

namespace Settings {
struct BulletInfo;
struct WeaponStats;
}  // namespace Settings

namespace Weapons {
class BulletPool;
}

namespace Soldiers::Base {

// A unit's gun. It turns to the living enemy that came into range first, or else to a barricade, and fires pooled
// bullets at it. It also sets a free unit chasing when an enemy comes into view or a neighbour is hit.
class SoldierShoot : public Engine::Component {
public:
    float faceEnemyAngleOffset = 40;          // degrees added to the heading, for a model that aims sideways
    Engine::Vec3 targetOffset;                // from the target's feet to where it aims
    bool rotateWhole = true;                  // the unit itself is the turning part
    bool animationTriggeredShooting = false;  // the firing clip's event fires, not the timer
    Engine::Ref<Engine::Object> firePoint;
    Engine::Ref<Engine::ParticleSystem> muzzleFlash;  // optional
    Engine::Ref<Engine::Object> rotatingPart;

    bool IsShooting() const { return _isShooting; }
    int EffectiveDamage() const { return _effectiveDamage; }
    void SetEffectiveDamage(int damage) { _effectiveDamage = damage; }
    void AddDamage(int damage) { _effectiveDamage += damage; }

    // What is in range and still standing, in order of entry.
    std::vector<SoldierBase*> ActiveEnemies() const;
    std::vector<Props::Barricade*> ActiveBarricades() const;

    // Fires once, if there is a target.
    void SpawnBullet();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Initialize(const Settings::SoldierStats& stats);
    void SetShootingComponents(const Vehicles::ModelSwitchComponents& components);
    const Settings::BulletInfo& Bullets() const;
    void SelectPool();
    void AddPool(const Engine::Template& projectile);

    void AddEnemyInVisualRange(SoldierBase& enemy);
    void RemoveEnemyInVisualRange(SoldierBase& enemy) { _enemyInVisualRange.Remove(enemy); }
    void AddEnemyInShootingRange(SoldierBase& enemy) { _enemyInShootingRange.Add(enemy); }
    void RemoveEnemyInShootingRange(SoldierBase& enemy);
    void AddBarricadeInRange(Props::Barricade& barricade);
    void RemoveBarricadeInRange(Props::Barricade& barricade);
    void EnableShooting() { _canShoot = true; }
    void DisableShooting();

    Engine::Object* Target() const;
    void FaceEnemy(const Engine::Object& target);
    void Chase();

    Engine::Ref<SoldierBase> _soldierBase;
    Engine::Asset<Settings::WeaponStats> _weapon;
    Engine::Ref<Engine::Object> _bulletParent;
    Engine::Ref<::Weapons::BulletPool> _bulletPool;
    TargetList<SoldierBase> _enemyInVisualRange;
    TargetList<SoldierBase> _enemyInShootingRange;
    TargetList<Props::Barricade> _barricadeInRange;
    Engine::Vec3 _rot;  // Euler angles that the turning part seeks; x and z stay as the model has them
    float _timer = 0;   // seconds of game time to the next shot
    int _effectiveDamage = 0;
    bool _canShoot = false;
    bool _isShooting = false;
    bool _isTutorialLevel = false;
};

}  // namespace Soldiers::Base
