#include "core/settings/SoldierStats.h"

#include "core/settings/Limits.h"
#include "engine/assets/Assets.h"

namespace Player::Weapons {

void SoldierUpgrade::Describe(Engine::Fields& fields) {
    fields("armor", armor);
    fields("armorPerUpgrade", armorPerUpgrade, Settings::kAmount);
    fields("damage", damage);
    fields("damagePerUpgrade", damagePerUpgrade, Settings::kAmount);
}

}  // namespace Player::Weapons

namespace Settings {

using namespace Engine;

void SoldierStats::Describe(Fields& fields) {
    // The good bot wins levels 2, 7 and 14 with the most common enemy at the fastest, and Desert5 with its brutes at
    // the most health, some four times theirs; at 10,000 it loses Desert5 every time.
    constexpr Rule kSpeed{.min = 0, .max = 10};
    constexpr Rule kHealth{.min = 0, .max = 2000};
    fields("weapon", weapon);
    fields("hitAwarenessRange", hitAwarenessRange, {.min = 0, .max = 25});  // metres: a hit alerts all within it
    fields("hitTime", hitTime, kNotNegative);
    fields("dieTime", dieTime, kNotNegative);
    fields("physicMaterial", physicMaterial);
    fields("troopType", troopType);
    fields("troopClass", troopClass);
    fields("blueMaxHP", blueMaxHP, kHealth);
    fields("blueMoveSpeed", blueMoveSpeed, kSpeed);
    fields("blueHitMaterial", blueHitMaterial);
    fields("blueDieMaterial", blueDieMaterial);
    fields("sameAsBlue", sameAsBlue);
    fields("redMaxHP", redMaxHP, kHealth);
    fields("enableRandomSpeed", enableRandomSpeed);
    fields("randomSpeed", randomSpeed, kSpeed);
    fields("redMoveSpeed", redMoveSpeed, kSpeed);
    fields("redHitMaterial", redHitMaterial);
    fields("redDieMaterial", redDieMaterial);
    fields("coinDropPrefab", coinDropPrefab);
    // A fallen enemy lies in the field, ragdoll and all, until it has faded.
    fields("fadeDuration", fadeDuration, {.min = 0, .max = 10});
    fields("fadeDelay", fadeDelay, {.min = 0, .max = 30});
    fields("redTroopUpgrade", redTroopUpgrade);
}

void SoldierStats::OnValidate() {
    if (troopType == Enums::TroopType::Vehicle) {
        sameAsBlue = false;
    } else if (sameAsBlue) {
        redMaxHP = blueMaxHP;
        redMoveSpeed = blueMoveSpeed;
    }
}

}  // namespace Settings
