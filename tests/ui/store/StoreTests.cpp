/*
 * Plays the store through its on-screen controls and checks the gold, the equipped items, the
 * crosshair and the soldiers on the field. A test first calls Arrive with its starting gold and
 * then presses controls by name; a test that swaps the troop list does so before Arrive. Expected
 * prices and sprites are read from the game's settings rather than written out, so they follow a
 * change to the catalogue.
 */
#include "battle/units/BlueSoldier.h"
#include "core/events/LevelEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/settings/TroopStoreSettings.h"
#include "engine/assets/Assets.h"
#include "engine/ui/ScreenReader.h"
#include "support/BeforeLevelTest.h"
#include "ui/hud/CrosshairUI.h"
#include "ui/store/StoreUI.h"
#include "ui/store/StoreUITroop.h"
#include "ui/store/StoreUIWeapons.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace UI::Store;
using Managers::PlayerWeaponsManager;

class StoreTest : public BeforeLevelTest {
protected:
    static const Settings::WeaponSettings& Catalogue() { return *PlayerWeaponsManager::Instance()->Settings(); }

    static const auto& Troops() {
        return LoadAsset<Settings::TroopStoreSettings>(Settings::TroopStoreSettings::kPath)->exclusiveTroops;
    }

    // A soldier counts as this troop when its stats equal those of the prefab, so two troops with
    // equal stats would be counted together.
    static int AlliesLike(const Template& troop) {
        return static_cast<int>(std::ranges::count(World::FindAll<Soldiers::BlueSoldier>(),
                                                   troop.Prototype().Get<Soldiers::BlueSoldier>()->stats,
                                                   &Soldiers::BlueSoldier::stats));
    }

    static const Sprite& BattleCrosshair() { return World::Find<UI::CrosshairUI>()->crosshair->sprite; }

    // Drags the list up from a point, as far as a thumb goes.
    void Swipe(Vec2 from) {
        // Ten moves of 60 add up to 600: a swipe from y = 400 ends at y = 1000. The wait after the
        // finger lifts gives the list time to come to rest before the next check.
        game.Down(0, from);
        for (int step = 1; step <= 10; ++step) game.Move(0, from + Vec2(0, 60 * step));
        game.Up(0);
        game.Wait(1);
    }
};

TEST_F(StoreTest, WhatIsBoughtIsPaidForAndStillThereAfterARestart) {
    Arrive(20'000);
    // The indices match the numbers in the control names below; a change to one needs the same
    // change in the other.
    const int prices = Catalogue().machineGuns[1]->cost + Catalogue().missiles[2]->cost +
                       Catalogue().crosshairs[2].cost + Troops()[0].cost;
    // No tab is pressed before "Buy MachineGun 1", so the store has to open on the machine guns.
    for (const char* control :
         {"Store", "Buy MachineGun 1", "Tab Button Missiles", "Buy Missile 2", "Tab Button Troops", "Buy Troop 0",
          "Tab Button Crosshairs", "Buy Crosshair 2", "CloseStore"}) {
        ASSERT_NO_FATAL_FAILURE(Press(control));
    }

    // The same checks run twice. The first pass reads the running game, the second what a restart
    // brought back, so a purchase that lived only in memory fails there.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after the restart" : "at once");
        if (restarted) game.Restart();
        ASSERT_NO_FATAL_FAILURE(WaitForMenu());
        EXPECT_EQ(Gold(), 20'000 - prices);
        EXPECT_EQ(BattleCrosshair(), Catalogue().crosshairs[2].sprite);
        EXPECT_EQ(AlliesLike(Troops()[0].prefab), 1);
        EXPECT_EQ(PlayerWeaponsManager::Instance()->CurrentMissile()->ID(), 2);
        // One troop was bought, so exactly one photo may be lit. The word "template" is needed
        // because the type of photo is deduced.
        EXPECT_EQ(std::ranges::count_if(World::FindAll<StoreUITroopPhoto>(),
                                        [](auto* photo) { return photo->Owner().template Get<Image>()->Enabled(); }),
                  1);
    }

    Press("Start");
    ASSERT_PLAYS(game.TapWhenReachable("MachineGun", 10));
    // Finding the bought gun's own bullet in the world shows that it is the gun that fires, not
    // just the one on display.
    EXPECT_TRUE(World::FindObject(Catalogue().machineGuns[1]->blueBulletPrefab.Name()));
    ExpectCleanLog();
}

TEST_F(StoreTest, WhatIsOwnedIsEquippedAgainForNothing) {
    Arrive(5000);
    for (const char* control : {"Store", "Buy MachineGun 1", "Tab Button Crosshairs", "Buy Crosshair 1"})
        Press(control);
    // Read after both purchases, so that the last check covers the equipping alone.
    const int gold = Gold();

    Press("Equip Crosshair 0");
    EXPECT_EQ(BattleCrosshair(), Catalogue().crosshairs[0].sprite);
    // Crosshair 1 was bought and replaced, so it offers to be equipped; crosshair 2 was never
    // bought and keeps its price.
    EXPECT_TRUE(game.CanReach("Equip Crosshair 1"));
    EXPECT_TRUE(game.CanReach("Buy Crosshair 2"));

    Press("Tab Button MachineGuns");
    EXPECT_EQ(World::Find<StoreUICurrentWeapon>()->name->text, Catalogue().machineGuns[1]->tag);
    Press("Equip MachineGun 0");
    EXPECT_EQ(World::Find<StoreUICurrentWeapon>()->name->text, Catalogue().machineGuns[0]->tag);
    EXPECT_TRUE(game.CanReach("Equip MachineGun 1"));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(StoreTest, APurchaseWithoutEnoughGoldChangesNothing) {
    Arrive(5);
    Press("Store");
    // The machine guns come last because the store opens on their tab, and the button of the open
    // tab cannot be reached.
    const std::pair<const char*, const char*> purchases[] = {{"Tab Button Troops", "Buy Troop 0"},
                                                             {"Tab Button Crosshairs", "Buy Crosshair 1"},
                                                             {"Tab Button MachineGuns", "Buy MachineGun 1"}};
    for (const auto& [tab, buy] : purchases) {
        Press(tab);
        EXPECT_FALSE(game.CanReach(tab));
        Press(buy);
        // A purchase would have turned this control into an "Equip" one, so its presence shows
        // that the card was not sold.
        EXPECT_TRUE(game.CanReach(buy));
    }
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(AlliesLike(Troops()[0].prefab), 0);
    EXPECT_EQ(PlayerWeaponsManager::Instance()->CurrentMachineGun()->ID(), 0);
}

TEST_F(StoreTest, TheLastCardOfEveryTabCanBeScrolledToAndADragBuysNothing) {
    Arrive(50'000);
    Press("Store");
    // The gold would pay for a card, so a drag taken for a click would show in the final sum. The
    // missiles go first and the machine guns last, since the tab already open has no reachable
    // button.
    const std::pair<const char*, std::size_t> tabs[] = {{"Missile", Catalogue().missiles.size()},
                                                        {"Troop", Troops().size()},
                                                        {"Crosshair", Catalogue().crosshairs.size()},
                                                        {"MachineGun", Catalogue().machineGuns.size()}};
    for (const auto& [kind, count] : tabs) {
        Press(Format("Tab Button {0}s", kind));
        // This drag starts right on a buy button, the place where it could most easily be mistaken
        // for a press.
        Swipe(FindReachableControl(Format("Buy {0} 2", kind)).value());
        for (int swipe = 0; swipe < 4; ++swipe) Swipe({300, 400});
        // Ids start at 0, so in a list of five the last card is number 4.
        EXPECT_TRUE(game.CanReach(Format("Buy {0} {1}", kind, count - 1))) << kind;
    }
    EXPECT_EQ(Gold(), 50'000);
}

TEST_F(StoreTest, ATroopThatCannotBeLoadedHasNoCardAndLeavesTheOthersTheirIds) {
    // The list has to be in place before Arrive. "Ghost" stands first so that its loss could shift
    // the id of the troop behind it.
    Assets().Provide(Settings::TroopStoreSettings::kPath, R"({"exclusiveTroops": [
        {"name": "A", "prefab": "Ghost"}, {"name": "B", "prefab": "BlueDragon"}]})");
    Arrive(100);
    EXPECT_EQ(World::FindAll<StoreUITroop>(true).size(), 1u);
    Press("Store");
    Press("Tab Button Troops");
    // Buttons are numbered by the cards that exist, saves by the place in the settings. Troop B is
    // therefore bought with button 0 but stored under 1, and a broken entry does not move another
    // troop's save.
    Press("Buy Troop 0");
    EXPECT_TRUE(Saves().Load("TroopStore1", false));
}

TEST_F(StoreTest, AShortListStillGrowsWhenItsCardsDoNotFit) {
    Assets().Provide(Settings::TroopStoreSettings::kPath, R"({"exclusiveTroops": [
        {"name": "A", "prefab": "BlueDragon", "slotSize": "Big"}, {"name": "B", "prefab": "BlueDragon", "slotSize": "Big"},
        {"name": "C", "prefab": "BlueDragon", "slotSize": "Big"}, {"name": "D", "prefab": "BlueDragon", "slotSize": "Big"}]})");
    Arrive(0);
    Press("Store");
    Press("Tab Button Troops");
    // Checked before the swipe as well: if all four big cards fitted, the check after it would
    // prove nothing about scrolling.
    EXPECT_FALSE(game.CanReach("Buy Troop 3"));
    Swipe({300, 400});
    EXPECT_TRUE(game.CanReach("Buy Troop 3"));
}

TEST_F(StoreTest, ASecondBuildOfTheLoadoutReplacesTheCards) {
    Arrive(5000);
    PlayerWeaponsManager::Instance()->Init();
    // Gives the first set of cards time to go before they are counted.
    game.Wait(0.2f);
    // Cards left over from the first build would push the count above one for each weapon.
    EXPECT_EQ(World::FindAll<StoreUIWeapons>(true).size(),
              Catalogue().machineGuns.size() + Catalogue().missiles.size());
    Press("Store");
    Press("Buy MachineGun 1");
    // Compares the items themselves, not their ids, so a card still tied to an item of the first
    // build fails.
    EXPECT_EQ(PlayerWeaponsManager::Instance()->CurrentMachineGun(),
              PlayerWeaponsManager::Instance()->MachineGunItems()[1]);
}

TEST_F(StoreTest, TheShowcaseFollowsAnUpgrade) {
    Arrive(5000);
    // Held by reference across the upgrade, so the showcase has to update in place. The bar's fill
    // is copied, to keep the old value for comparison.
    const StoreUICurrentWeapon& showcase = *World::Find<StoreUICurrentWeapon>();
    const float damageBar = showcase.statBars[0]->FillAmount();
    Press("UpgradeMachineGun");
    EXPECT_EQ(showcase.level->text, "Lvl 2");
    EXPECT_GT(showcase.statBars[0]->FillAmount(), damageBar);
}

TEST_F(StoreTest, TheStoreCoversTheStartAndIsGoneOnceTheLevelRuns) {
    Arrive(0);
    Press("Pause");
    EXPECT_FALSE(game.CanReach("Store"));
    Press("Resume");
    Press("Store");
    game.Wait(2);
    for (const char* hidden : {"Start", "Pause", "UpgradeTroops", "BoostTroops"})
        EXPECT_FALSE(game.CanReach(hidden)) << hidden;

    // Raised directly, because the open store covers the start button.
    Events::LevelEvents::LevelStarted();  // as a second finger can, while the store fades in
    // Pause was out of reach under the store; pressing it here needs the store to have given way.
    Press("Pause");
    Press("Resume");
    EXPECT_FALSE(game.CanReach("CloseStore"));
    EXPECT_FALSE(game.CanReach("Store"));
}

// Soak play once found the store open over a running battle. However a late click gets through, the store stays shut.
TEST_F(StoreTest, NothingOpensTheStoreOnceTheLevelRuns) {
    Arrive(0);
    Press("Start");
    // Called directly, past the store button, to stand for a click that arrives after the start.
    World::Find<UI::Store::StoreUI>()->OpenMachineGunStore();
    game.Wait(2);
    EXPECT_FALSE(game.CanReach("CloseStore"));
    EXPECT_TRUE(game.CanReach("Pause"));
}

}  // namespace
}  // namespace Testing
