#pragma once

// The enumerations that the game's areas share. Data files and saves hold them by member name.
namespace Enums {

enum class MissionType { Defense, Attack, Escape, Night };

enum class PowerupType { LandMines, Missiles, SpecialAmmo, DualWeapon };

enum class ShotFeedbackType { PerfectShot, MultiKill, AirKill, WaterKill, ExplosionKill };

enum class VibrationType {
    BlueSoldierDeath,
    RedSoldierDeath,
    VehicleDeath,
    SmallGasTankExplosion,
    BigGasTankExplosion,
    MachineGun,
    Missile,
    WeaponOverheat,
    WeaponCoolDown,
    TroopUnlock,
};

// How a haptic rule plays: a ready-made pattern, one tap, or taps that grow stronger while they keep coming.
enum class FeedbackType { Preset, Static, Dynamic };

enum class TroopType { Soldier, Vehicle };

// The exclusive classes are sold in the store.
enum class TroopClass {
    Unset,
    Regular,
    Sniper,
    Shotgun,
    Grenade,
    MG,
    RPG,
    Exclusive_Cyborg_1,
    Exclusive_Cyborg_2,
    Exclusive_Skeleton,
    Exclusive_Quadra_Bot,
    Exclusive_Long_Legs_Bot,
    Exclusive_Big_Daddy_Bot,
    Exclusive_Jetpack,
    Exclusive_Robot_Legs,
    Exclusive_Dragon,
};

enum class WeaponUser { Player, Soldier, Vehicle };

enum class PlayerWeaponType { MachineGun, Missile, Unset };

enum class PlayerWeaponState { CanBePurchased, Equipped, Unequipped };

// Whether a fire button's meter rises while it is held, or drains after each shot.
enum class ButtonFillType { Overheat, Cooldown };

enum class CrosshairState { Locked, Unequipped, Equipped };

enum class WaveVariant { Control, ImmediateSpecialMission, PinchZoom, NightMissionOnly, WaveNoButton, WaveCountdown };

enum class GameDifficultyVariant { Control, Easy1, Easy2, Easy3 };

enum class Progress { Started, Completed, Failed, Ended, SceneLoaded, Retry };

}  // namespace Enums

namespace UI::Store {

enum class Tab { Unset, MachineGuns, Missiles, Troops, Crosshairs };

}  // namespace UI::Store
