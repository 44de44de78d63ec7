/*
 * Lists the places where a rewarded video can be offered and maps each to the name sent with the
 * ad request. RewardedAdsButton stores a placement and calls GetName when it is clicked.
 */
#pragma once

#include <string_view>

namespace Ads {

// The places in the game at which a rewarded video is offered.
struct RewardedAdsPlacement {
    enum class Placement {
        LevelWinMultiplyReward,
        LevelFailSkipLevel,
        LevelFailRevive,
        SkinProgression,
        SkinClaim,
        UpgradeMachineGun,
        UpgradeMissile,
        UpgradeSoldier,
        StoreSkin,
        StoreCoins,
        SpecialAmmo,
        SpecialMission,
        WeaponTry,
    };

    RewardedAdsPlacement() = delete;

    // The name that the ad network sees.
    static constexpr std::string_view GetName(Placement placement) {
        // The names cannot be derived from the enumerators: StoreSkin becomes Skin_Store, yet
        // StoreCoins becomes Store_Coins. With no default case, a compiler can warn when a new
        // placement has no name.
        switch (placement) {
            case Placement::LevelWinMultiplyReward: return "End_Level_Winning";
            case Placement::LevelFailSkipLevel: return "Skip_Level";
            case Placement::LevelFailRevive: return "Revive_RV";
            case Placement::SkinProgression: return "Skin_Progression";
            case Placement::SkinClaim: return "Skin_Claim";
            case Placement::UpgradeMachineGun: return "Upgrade_Machine";
            case Placement::UpgradeMissile: return "Upgrade_Missile";
            case Placement::UpgradeSoldier: return "Upgrade_Soldier";
            case Placement::StoreSkin: return "Skin_Store";
            case Placement::StoreCoins: return "Store_Coins";
            case Placement::SpecialAmmo: return "Special_Ammo";
            case Placement::SpecialMission: return "Special_Mission";
            case Placement::WeaponTry: return "Weapon_Try";
        }
        // Reached only by a value that matches no enumerator, such as a cast integer.
        return "None";
    }
};

}  // namespace Ads
