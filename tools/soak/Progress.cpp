/*
 * Writes made-up progress into the save store and works out what the saved progress cost. The
 * writers and SavedWorth share ForEachWeapon and the same key formats, so what one side saves the
 * other finds; a key changed on one side alone would be read as not owned. Whatever was never
 * saved comes back as the default passed to Load. Sizes, top levels and prices are taken from the
 * settings assets.
 */
#include "soak/Progress.h"

#include "core/data/DataKey.h"
#include "core/data/Records.h"
#include "core/settings/LevelSettings.h"
#include "core/settings/TroopSettings.h"
#include "core/settings/TroopStoreSettings.h"
#include "core/settings/WeaponSettings.h"
#include "core/settings/WeaponStats.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/save/SaveStore.h"

namespace Soak {

using namespace Engine;
using namespace Managers::Data;
using namespace Settings;
using Enums::CrosshairState;
using Enums::PlayerWeaponState;

namespace {

template <class T>
const T& Loaded() {
    return *LoadAsset<T>(T::kPath);
}

const std::vector<TroopStoreExclusive>& TroopsForSale() {
    return LoadAsset<TroopStoreSettings>("DevSettings/TroopStoreSettings")->exclusiveTroops;
}

template <class Items>
int AnyIndex(RandomStream& random, const Items& items) {
    return random.Range(0, static_cast<int>(items.size()));
}

// Calls `visit` with the save key, the place in the store, and the stats.
template <class Visit>
void ForEachWeapon(Visit visit) {
    const auto& weapons = Loaded<WeaponSettings>();
    const auto visitList = [&](std::string_view key, const std::vector<Asset<WeaponStats>>& list) {
        // The number in the key is the place in the list, counted from 0, so the second weapon of
        // a list ends in _1.
        for (int i = 0; i < std::ssize(list); ++i) visit(Format("{0}_{1}", key, i), i, *list[i]);
    };
    visitList(DataKey::StoreMachineGun, weapons.machineGuns);
    visitList(DataKey::StoreMissiles, weapons.missiles);
}

void SaveWeaponsUpTo(int equipped, RandomStream& random) {
    ForEachWeapon([&](const std::string& key, int index, const WeaponStats& stats) {
        // Weapons beyond the equipped one get no entry at all. The place applies to both lists, so
        // a machine gun and a missile can be equipped together. With a maxLevel of 10 the level is
        // 5 to 10, as Range leaves out its upper end.
        if (index > equipped) return;
        const auto state = index == equipped ? PlayerWeaponState::Equipped : PlayerWeaponState::Unequipped;
        Saves().Save(key, Types::WeaponsDataNew(random.Range(stats.maxLevel / 2, stats.maxLevel + 1), state));
    });
}

// Gives the theme.
int SaveAnyLevel(RandomStream& random) {
    const auto& levels = Loaded<LevelSettings>();
    const int theme = AnyIndex(random, levels.levelThemes);
    const int scenes = static_cast<int>(levels.levelThemes[theme].levels.size());
    // Needs a theme of at least two scenes. With five, scene 3 comes up with a chance of 0.4 + 0.6
    // / 5 = 0.52.
    const int scene = random.Chance(0.4f) ? scenes - 2 : random.Range(0, scenes);  // the one that a mission follows
    // With five scenes to a theme, theme 2 and scene 3 give 2 + 2 * 6 + 3 = 17. Theme 0 and scene
    // 0 give the 2 that SaveFirstLevel writes.
    const int level = 2 + theme * (scenes + 1) + scene;  // the tutorial comes first, and each theme has a mission
    Saves().Save(DataKey::Progress, Types::ProgressionData(level, theme, scene, 0, 0, 0));
    const int missionsStarted = 1 + AnyIndex(random, levels.specialMissions7);
    Saves().Save(DataKey::SpecialMission, Types::SpecialMissionData(missionsStarted, 0, 0, random.Chance(0.3f)));
    return theme;
}

// Sums prices that go up by the same step. Four upgrades from 100 with a rise of 50 cost 100 + 150
// + 200 + 250 = 700, which is 400 + 6 * 50 here. The halving is exact, since count or count - 1 is
// even.
long long PriceOfUpgrades(long long count, int first, int rise) {
    return count * first + count * (count - 1) / 2 * rise;
}

}  // namespace

void SaveMidGame(RandomStream& random) {
    const int theme = SaveAnyLevel(random);
    // The rest grows with the theme: theme 2 gives weapons 0 to 3, with 3 equipped, and a soldier
    // level of 9.
    SaveWeaponsUpTo(theme + 1, random);
    Saves().Save(DataKey::Soldier, Types::SoldierData(3 + 3 * theme));
    Saves().Save(DataKey::Troop, Types::TroopData(theme, theme));
    Saves().Save(DataKey::Rewards, Types::RewardData(random.Range(0, random.Chance(0.5f) ? 1000 : 60'000), 0));
}

void SaveEverythingOwned(RandomStream& random) {
    SaveAnyLevel(random);
    const auto& weapons = Loaded<WeaponSettings>();
    const auto& troops = Loaded<TroopSettings>();
    const int lastTroop = static_cast<int>(troops.unlockableSoldiers.size()) - 1;
    SaveWeaponsUpTo(static_cast<int>(weapons.machineGuns.size()) - 1, random);
    for (std::size_t i = 1; i < weapons.crosshairs.size(); ++i) {
        Saves().Save(Format("{0}{1}", DataKey::Crosshair, i), CrosshairState::Unequipped);
    }
    for (std::size_t i = 0; i < TroopsForSale().size(); ++i)
        Saves().Save(Format("{0}{1}", DataKey::TroopStore, i), true);
    Saves().Save(DataKey::Soldier, Types::SoldierData(troops.troopUpgrade.maxLevel));
    Saves().Save(DataKey::Troop, Types::TroopData(lastTroop, lastTroop));
}

std::string SaveFirstLevel() {
    Saves().Save(DataKey::Progress, Types::ProgressionData(2, 0, 0, 0, 0, 0));
    return Loaded<LevelSettings>().levelThemes.front().levels.front();
}

int SavedGold() { return Saves().Load(DataKey::Rewards, Types::RewardData(0, 0)).GoldCount(); }

long long SavedWorth() {
    long long worth = 0;
    ForEachWeapon([&](const std::string& key, int index, const WeaponStats& stats) {
        const auto saved = Saves().Load(key, Types::WeaponsDataNew(1, PlayerWeaponState::CanBePurchased));
        if (index > 0 && saved.State() != PlayerWeaponState::CanBePurchased) worth += stats.cost;
        // The first weapon of each list adds no price of its own, yet its upgrades count. Without
        // the max, a level below initialLevel would give a negative count.
        const int upgrades = std::max(saved.Level() - stats.initialLevel, 0);
        worth += PriceOfUpgrades(upgrades, stats.initialCost, stats.addedCostPerUpgrade);
    });

    const auto& crosshairs = Loaded<WeaponSettings>().crosshairs;
    for (std::size_t i = 1; i < crosshairs.size(); ++i) {
        const auto state = Saves().Load(Format("{0}{1}", DataKey::Crosshair, i), CrosshairState::Locked);
        if (state != CrosshairState::Locked) worth += crosshairs[i].cost;
    }
    for (int i = 0; const TroopStoreExclusive& troop : TroopsForSale()) {
        if (Saves().Load(Format("{0}{1}", DataKey::TroopStore, i++), false)) worth += troop.cost;
    }

    const TroopUpgrade& support = Loaded<TroopSettings>().troopUpgrade;
    // Level 1 stands for no upgrades, so level 9 means eight.
    const int upgrades = Saves().Load(DataKey::Soldier, Types::SoldierData()).Level() - 1;
    return worth + PriceOfUpgrades(upgrades, support.initialCost, support.addedCostPerUpgradePerUpgrade);
}

}  // namespace Soak
