/*
 * Checks how upgrades, special ammunition, saved records and settings decide the numbers that two
 * weapon slots report. The fixture provides the assets in memory and puts one slot of each kind in
 * the world. Tests change an upgrade, a record or the settings, call Rebuild so that the slots
 * take it up, and then read the slots; SetNewWeapon reaches its slot without a rebuild.
 */
#include "core/events/WeaponEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/managers/PowerupsManager.h"
#include "engine/assets/Assets.h"
#include "player/weapons/Weapon.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Enums::PlayerWeaponState;
using Enums::PlayerWeaponType;
using Player::Weapons::Weapon;

// Two of the same gun and two of the same launcher, and a slot for each kind.
class LoadoutTest : public Testing::EngineTest {
protected:
    LoadoutTest() {
        Templates::Register("Plain", [](Object&) {});
        Templates::Register("Special", [](Object&) {});
        Assets().Provide("gun", R"({"initialLevel": 2, "maxLevel": 9, "initialCost": 100, "addedCostPerUpgrade": 30,
            "blueBulletPrefab": "Plain", "specialAmmoPrefab": "Special",
            "blueBulletInfo": {"Damage": 6, "DamageLimit": 20, "FireRate": 3, "FireRateLimit": 5},
            "upgrade": {"damagePerUpgrade": 4, "fireRatePerUpgrade": 0.5}})");
        Assets().Provide("launcher", R"({"fillType": "Cooldown", "cooldown": 4, "cooldownMinimum": 3,
            "impactRadius": 4, "upgrade": {"fireRate": false}})");
        Assets().Provide(Settings::WeaponSettings::kPath, R"({"machineGuns": ["gun", "gun"],
            "missiles": ["launcher", "launcher"], "crosshairs": [{}],
            "machineGunSpecial": {"damageMultiplier": 1.5, "fireRate": false, "fireRateMultiplier": 2},
            "missileSpecial": {"cooldownMultiplier": 0.5, "radiusMultiplier": 2}})");
        // The slots are made by member initialisers and already exist here. The type must be set
        // before Rebuild, so that this slot is served with a missile.
        launcher.type = PlayerWeaponType::Missile;
        Rebuild();
    }

    static Managers::PlayerWeaponsManager& Loadout() { return *Managers::PlayerWeaponsManager::Instance(); }

    // Init takes up the records and settings as they now are, and the frames let the slots catch
    // up.
    void Rebuild() {
        Loadout().Init();
        Frames(5);
    }

    Weapon& gun = World::CreateObject("Gun").Add<Weapon>();
    Weapon& launcher = World::CreateObject("Launcher").Add<Weapon>();
};

TEST_F(LoadoutTest, UpgradesRaiseTheNumbersAndThePriceUpToTheirLimits) {
    // Counted from the gun's first level 2, each level adds 30 to the price and 4 to the damage:
    // level 4 costs 100 + 2 * 30 = 160 and does 6 + 2 * 4 = 14. Asking for 99 stops at level 9,
    // where a damage of 34 is held at 20.
    const struct {
        int asked, level, damage;
        float fireRate;
        int price;
    } steps[] = {{2, 2, 6, 2, 100}, {4, 4, 14, 3, 160}, {99, 9, 20, 5, 310}};
    EXPECT_EQ(gun.CurrentWeapon().CurrentLevel(), 2);  // the unsaved level 1 is below the gun's first
    for (const auto& step : steps) {
        gun.UpgradeTo(step.asked);
        Rebuild();
        EXPECT_EQ(gun.CurrentWeapon().CurrentLevel(), step.level);
        EXPECT_EQ(gun.GetDamage(), step.damage);
        EXPECT_EQ(gun.GetFireRate(), step.fireRate);
        EXPECT_EQ(gun.CurrentValue(), step.price);
    }
    // The gun's upgrades must not reach the other slot.
    EXPECT_EQ(launcher.CurrentWeapon().CurrentLevel(), 1);
    EXPECT_EQ(launcher.GetFireRate(), 3);
}

TEST_F(LoadoutTest, SpecialAmmunitionServesBothSlotsWithinTheirLimitsAndEndsForBoth) {
    Managers::PowerupsManager::Instance()->SpecialAmmo();
    Rebuild();
    EXPECT_EQ(gun.ProjectilePrefab().Name(), "Special");
    // Damage is 6 * 1.5 = 9, while the fire rate stays at 2 because its switch is off, whatever
    // its multiplier. The cooldown of 4 * 0.5 = 2 is lifted to its minimum of 3, and the radius of
    // 4 * 2 = 8 is held at 5.
    EXPECT_EQ(gun.GetDamage(), 9);
    EXPECT_EQ(gun.GetFireRate(), 2);
    EXPECT_EQ(launcher.GetCooldown(), 3);
    EXPECT_EQ(launcher.GetRadius(), 5);

    launcher.SetToRegular();
    EXPECT_EQ(gun.ProjectilePrefab().Name(), "Plain");
    EXPECT_EQ(gun.GetDamage(), 6);
    EXPECT_EQ(launcher.GetCooldown(), 4);
}

TEST_F(LoadoutTest, ChangingOneWeaponAnnouncesOnlyItsSlot) {
    std::vector<const Weapon*> announced;
    // Connected after the fixture's own rebuild, so the list holds only what the change below
    // announces.
    const Connection watch =
        Events::WeaponEvents::onInitializeBulletSpawner.Connect([&](Weapon& slot) { announced.push_back(&slot); });
    Loadout().SetNewWeapon(PlayerWeaponType::Missile, Loadout().Missiles()[1]);
    EXPECT_THAT(announced, testing::ElementsAre(&launcher));
    EXPECT_EQ(launcher.CurrentWeapon().ID(), 1);
    EXPECT_TRUE(Logged("Saved StoreMissiles_1"));
}

TEST_F(LoadoutTest, ASaveWithNoneOrTwoEquippedIsRepaired) {
    // This leaves no machine gun equipped, and the next line equips launcher 1 beside launcher 0.
    // The repair equips gun 0 without touching its level 5, and takes launcher 1 out again.
    Loadout().SaveWeaponData(PlayerWeaponType::MachineGun, 0, 5, PlayerWeaponState::Unequipped);
    Loadout().SaveWeaponData(PlayerWeaponType::Missile, 1, 1, PlayerWeaponState::Equipped);
    Rebuild();
    EXPECT_EQ(gun.CurrentWeapon().CurrentLevel(), 5);
    EXPECT_EQ(Loadout().LoadWeaponData(PlayerWeaponType::MachineGun, 0).State(), PlayerWeaponState::Equipped);
    EXPECT_EQ(Loadout().LoadWeaponData(PlayerWeaponType::Missile, 1).State(), PlayerWeaponState::Unequipped);
}

TEST_F(LoadoutTest, AWeaponThatCannotBeLoadedLeavesTheOthersTheirIds) {
    Loadout().SaveWeaponData(PlayerWeaponType::MachineGun, 0, 2, PlayerWeaponState::Unequipped);
    Loadout().SaveWeaponData(PlayerWeaponType::MachineGun, 2, 7, PlayerWeaponState::Equipped);
    // "lost" is provided nowhere, so two guns remain. The last one keeps id 2, its place in the
    // settings and not in the shortened list, and so still finds its own record with level 7.
    Assets().Provide("damaged", R"({"machineGuns": ["gun", "lost", "gun"], "missiles": ["launcher"],
        "crosshairs": [{}]})");
    Loadout().settings = LoadAsset<Settings::WeaponSettings>("damaged");
    Rebuild();
    EXPECT_EQ(Loadout().MachineGunItems().size(), 2u);
    EXPECT_EQ(gun.CurrentWeapon().ID(), 2);
    EXPECT_EQ(gun.CurrentWeapon().CurrentLevel(), 7);
}

TEST_F(LoadoutTest, TheTrialWeaponIsOneForSaleOrNone) {
    Loadout().SetNewWeapon(PlayerWeaponType::MachineGun, Loadout().MachineGunItems()[1]);
    // Launcher 1 is the only weapon left for sale, so the random pick has one possible outcome.
    // Once it is equipped nothing is left, and both calls give an empty result.
    EXPECT_EQ(Loadout().GetRandomWeapon(), Loadout().Missiles()[1]);
    Loadout().SetNewWeapon(PlayerWeaponType::Missile, Loadout().TrialWeapon());
    EXPECT_FALSE(Loadout().GetRandomWeapon());
    EXPECT_FALSE(Loadout().TrialWeapon());
}

}  // namespace
