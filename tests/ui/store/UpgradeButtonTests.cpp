/*
 * Checks the upgrade buttons of the gun, the launcher and the troops: what a level costs, what the
 * text promises, and when a video boost takes the place of the price. Saves and the video service
 * are prepared before Arrive; after it the tests press controls and read the result from the
 * weapons and the troop support.
 */
#include "player/troops/SoldierSupport.h"
#include "player/weapons/Weapon.h"
#include "support/BeforeLevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Player::Weapons::SoldierSupport;
using Player::Weapons::Weapon;

class UpgradeButtonTest : public BeforeLevelTest {
protected:
    // Needs a slot of the wanted kind in the world, so it is called after Arrive. The first star
    // follows the iterator, the second the pointer it holds.
    static const Weapon& Slot(bool machineGun) {
        const std::vector<Weapon*> slots = World::FindAll<Weapon>();
        return **std::ranges::find(slots, machineGun, &Weapon::IsMachineGun);
    }

    static const Weapon& Gun() { return Slot(true); }
    static const SoldierSupport& Support() { return *World::Find<SoldierSupport>(); }

    // Call it before Arrive, so that the level is already stored when the game loads.
    static void SaveGunAt(int level) {
        Saves().Save("StoreMGs_0", Managers::Data::Types::WeaponsDataNew(level, Enums::PlayerWeaponState::Equipped));
    }
};

TEST_F(UpgradeButtonTest, EachButtonSellsOneLevelThatOutlastsARestartAndItsTextIsTrue) {
    Arrive(5000);
    // Prices and damage are read before the first press, since an upgrade changes what the slots
    // report.
    const int prices = Gun().CurrentValue() + Slot(false).CurrentValue() + Support().Cost();
    const int damage = Gun().GetDamage();
    Press("UpgradeMachineGun");
    // The line break ends the number, so a shown "+12" cannot pass for "+1".
    EXPECT_TRUE(game.Shows(Format("Damage +{0}\n", Gun().GetDamage() - damage)));
    Press("UpgradeMissile");
    Press("UpgradeTroops");
    EXPECT_TRUE(game.Shows(Format("Armor +{0}\nDamage +{1}\n", Support().ArmorUpgrade(), Support().DamageUpgrade())));

    game.Restart();
    WaitForMenu();
    EXPECT_EQ(Gold(), 5000 - prices);
    EXPECT_GT(Gun().GetDamage(), damage);
    EXPECT_EQ(Slot(false).CurrentWeapon().CurrentLevel(), 2);
    EXPECT_EQ(Support().Level(), 2);
    ExpectCleanLog();
}

TEST_F(UpgradeButtonTest, ShortOfGoldEachButtonOffersOneBoostALevelWhichPaysOnlyIfWatched) {
    Arrive(0);
    Press("BoostTroops");
    // Closing the video early pays nothing, and the boost is still on offer for the second try.
    Press("AdClose");
    EXPECT_EQ(Support().Level(), 1);

    Press("BoostTroops");
    Press("AdCollect");
    // A watched video is worth five levels, from 1 to 6.
    EXPECT_EQ(Support().Level(), 6);
    game.Wait(3);
    EXPECT_FALSE(game.CanReach("BoostTroops"));
    // Each button keeps its own count: the troops have used their boost, the missile has not.
    EXPECT_TRUE(game.CanReach("BoostMissile"));

    Press("UpgradeTroops");
    EXPECT_TRUE(game.Shows("Not enough"));
    EXPECT_EQ(Support().Level(), 6);
    EXPECT_EQ(Gold(), 0);

    // Once the gold suffices, the missile's button goes back from the boost to the price.
    Managers::CurrencyManager::Instance()->AddGold(1000);
    EXPECT_TRUE(game.CanReach("UpgradeMissile"));
}

TEST_F(UpgradeButtonTest, WithNoVideoToShowThePriceStays) {
    ASSERT_PLAYS(game.Service("noFill", "on"));
    Arrive(0);
    EXPECT_TRUE(game.CanReach("UpgradeMachineGun"));
    EXPECT_FALSE(game.CanReach("BoostMachineGun"));
}

TEST_F(UpgradeButtonTest, ABoostStopsAtTheLastLevelAndANewWeaponBringsTheButtonBack) {
    // Two levels short of the end leaves less room than the five levels of a boost, so the boost
    // has to stop at the maximum.
    SaveGunAt(LoadAsset<Settings::WeaponStats>("weapons/MachineGun1")->maxLevel - 2);
    Arrive(0);
    const int damage = Gun().GetDamage();
    Press("BoostMachineGun");
    Press("AdCollect");
    EXPECT_EQ(Gun().CurrentWeapon().CurrentLevel(), Gun().CurrentWeapon().MaxLevel());
    EXPECT_TRUE(game.Shows(Format("Damage +{0}\n", Gun().GetDamage() - damage)));
    EXPECT_TRUE(game.Shows("MAX"));

    Managers::CurrencyManager::Instance()->AddGold(5000);
    // There is gold now, so only the reached maximum can keep both buttons away.
    EXPECT_FALSE(game.CanReach("UpgradeMachineGun") || game.CanReach("BoostMachineGun"));

    for (const char* control : {"Store", "Buy MachineGun 1", "CloseStore"}) Press(control);
    // Gun() looks the slot up again and now reports the newly bought weapon, which has levels left
    // to sell.
    const float fireRate = Gun().GetFireRate();
    Press("UpgradeMachineGun");
    EXPECT_TRUE(game.Shows(Format("Fire Rate +{0}\n", Gun().GetFireRate() - fireRate)));
    EXPECT_TRUE(game.Shows("GUN"));
}

}  // namespace
}  // namespace Testing
