#pragma once

#include <string>

#include "core/Enums.h"
#include "core/settings/WeaponStats.h"

namespace Player::Weapons {

// A weapon that the player can own, with its numbers at its present level and without special ammunition.
// Until Set is called it is a nameless weapon that does nothing.
class PlayerWeapon {
public:
    void Set(Engine::Asset<Settings::WeaponStats> weaponStats, int index, int level, Enums::PlayerWeaponState state,
             Enums::PlayerWeaponType type);
    void UpdateLevel(int level);
    void UpdateState(Enums::PlayerWeaponState state);

    const Settings::WeaponStats& Stats() const { return *_stats; }
    const Engine::Asset<Settings::WeaponStats>& StatsAsset() const { return _stats; }  // for whoever keeps them
    const std::string& Name() const { return _stats->tag; }
    const Engine::Sprite& Icon() const { return _stats->icon; }
    int ID() const { return _id; }  // its place in the settings' list
    int Cost() const { return _stats->cost; }
    Enums::PlayerWeaponState CurrentState() const { return _currentState; }
    Enums::PlayerWeaponType WeaponType() const { return _type; }

    int CurrentLevel() const { return _currentLevel; }
    int AddedLevel() const { return _currentLevel - _stats->initialLevel; }  // upgrades bought
    int MaxLevel() const { return _stats->maxLevel; }

    int Damage() const { return _damage; }
    float FireRate() const { return _fireRate; }  // shots per second
    float Radius() const;                         // metres

    // In seconds. The cool-down follows overheating, or each shot of a launcher; only a machine gun overheats.
    float Cooldown() const;
    float CooldownMin() const;
    float OverheatTime() const;

private:
    void UpdateBaseStats(int addedLevel);

    Engine::Asset<Settings::WeaponStats> _stats = std::make_shared<Settings::WeaponStats>();
    Enums::PlayerWeaponState _currentState = Enums::PlayerWeaponState::CanBePurchased;
    Enums::PlayerWeaponType _type = Enums::PlayerWeaponType::Unset;
    int _id = 0;
    int _currentLevel = 1;
    int _damage = 0;
    float _fireRate = 1;
};

}  // namespace Player::Weapons
