#pragma once

#include <string_view>

// The keys of the saved progress. The store's items and the weapons add their index to theirs.
namespace Managers::Data::DataKey {

inline constexpr std::string_view Progress = "Progress";
inline constexpr std::string_view SpecialMission = "SpecialMission";
inline constexpr std::string_view Rewards = "Rewards";
inline constexpr std::string_view Soldier = "Soldier";
inline constexpr std::string_view Troop = "Troop";
inline constexpr std::string_view TroopUnlock = "TroopUnlock";
inline constexpr std::string_view TroopSkipped = "TroopSkipped";
inline constexpr std::string_view TroopStore = "TroopStore";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view StoreMachineGun = "StoreMGs";
inline constexpr std::string_view StoreMissiles = "StoreMissiles";
inline constexpr std::string_view Crosshair = "Crosshair";
inline constexpr std::string_view Weapon = "Weapon";

}  // namespace Managers::Data::DataKey
