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
    constexpr Rule kSpeed{.min = 0, .max = 100};
    fields("weapon", weapon);
    fields("hitAwarenessRange", hitAwarenessRange, kNotNegative);
    fields("hitTime", hitTime, kNotNegative);
    fields("dieTime", dieTime, kNotNegative);
    fields("physicMaterial", physicMaterial);
    fields("troopType", troopType);
    fields("troopClass", troopClass);
    fields("blueMaxHP", blueMaxHP, kAmount);
    fields("blueMoveSpeed", blueMoveSpeed, kSpeed);
    fields("blueHitMaterial", blueHitMaterial);
    fields("blueDieMaterial", blueDieMaterial);
    fields("sameAsBlue", sameAsBlue);
    fields("redMaxHP", redMaxHP, kAmount);
    fields("enableRandomSpeed", enableRandomSpeed);
    fields("randomSpeed", randomSpeed, kSpeed);
    fields("redMoveSpeed", redMoveSpeed, kSpeed);
    fields("redHitMaterial", redHitMaterial);
    fields("redDieMaterial", redDieMaterial);
    fields("coinDropPrefab", coinDropPrefab);
    fields("fadeDuration", fadeDuration, kNotNegative);
    fields("fadeDelay", fadeDelay, kNotNegative);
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
