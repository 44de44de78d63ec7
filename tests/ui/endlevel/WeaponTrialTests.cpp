/*
 * Checks the weapon offered for trial: it is equipped for one level, put up for sale on the next
 * and gone from the offer after that. The tests move between levels through the load event,
 * without winning, and read the result from the loadout and the trial screen.
 */
#include "core/events/UIEvents.h"
#include "support/EndOfLevelTest.h"
#include "ui/endlevel/WeaponTrialUI.h"

namespace Testing {
namespace {

using namespace Engine;
using Enums::PlayerWeaponState;
using Enums::PlayerWeaponType;

class WeaponTrialTest : public EndOfLevelTest {
protected:
    static UI::WeaponTrialUI& Trial() { return *World::Find<UI::WeaponTrialUI>(); }
    static Managers::PlayerWeaponsManager& Loadout() { return *Managers::PlayerWeaponsManager::Instance(); }

    // Gives up when the level doesn't start, so the load event is raised only from a running
    // level.
    bool SkipToLevel(int level) {
        if (!StartLevel()) return false;
        Events::UIEvents::NextLevelLoad();
        return ReachesLevel(level);
    }
};

TEST_F(WeaponTrialTest, ATriedWeaponLastsOneLevelAndIsOfferedForSaleOnTheNext) {
    ASSERT_PLAYS(Launch(10));
    game.Wait(1);
    // Kept in a local, because the checks on levels 11 and 12 compare the later offers and loadout
    // with this choice.
    const auto tried = Trial().randomWeapon;
    ASSERT_TRUE(tried);
    EXPECT_FALSE(game.CanReach("TrialTry"));

    // The offer has been prepared but is not on screen, as the check above shows, so it is opened
    // by hand.
    Trial().ShowScreen();
    ASSERT_PLAYS(game.TapWhenReachable("TrialTry", 1));
    EXPECT_EQ(Loadout().Current(tried->WeaponType()), tried);

    ASSERT_PLAYS(SkipToLevel(11));
    game.Wait(1);
    // ID 0 is back in the slot once the trial is over.
    EXPECT_EQ(Loadout().Current(tried->WeaponType())->ID(), 0);
    EXPECT_EQ(Loadout().LoadWeaponData(tried->WeaponType(), tried->ID()).State(), PlayerWeaponState::CanBePurchased);
    EXPECT_EQ(Trial().weaponNameTMP->text, tried->Name());

    ASSERT_PLAYS(SkipToLevel(12));
    game.Wait(1);
    EXPECT_FALSE(Trial().randomWeapon);
}

TEST_F(WeaponTrialTest, WithEveryWeaponOwnedNothingIsPrepared) {
    ASSERT_PLAYS(Launch(10));
    for (const PlayerWeaponType type : {PlayerWeaponType::MachineGun, PlayerWeaponType::Missile}) {
        for (int index = 1; index < 10; ++index)
            Loadout().SaveWeaponData(type, index, 1, PlayerWeaponState::Unequipped);
    }
    // The weapons were saved after the launch, so a restart makes the choice run again on that
    // data.
    game.Restart();
    ASSERT_PLAYS(game.WaitForControl("Start"));
    game.Wait(1);
    EXPECT_FALSE(Trial().randomWeapon);
    // With nothing prepared this must change nothing, so the machine gun keeps ID 0.
    Trial().TryWeapon();
    EXPECT_EQ(Loadout().CurrentMachineGun()->ID(), 0);
}

}  // namespace
}  // namespace Testing
