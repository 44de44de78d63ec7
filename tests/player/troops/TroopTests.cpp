/*
 * Checks how soldiers beyond the basic roster are picked, unlocked, placed and strengthened. The
 * fixture supplies a small roster as the troop settings, and NextLevel swaps in a new handler
 * while the saved unlock state lives on between levels. UI events raised in between are what the
 * player claims, skips or buys, and Placed shows the resulting squad by name. A claim shows one
 * level later but a purchase at once, so the order of events and NextLevel calls matters. The
 * support tests at the end leave the handler out and work on the saved soldier level.
 */
#include "battle/ai/SoldierShoot.h"
#include "battle/units/SoldierIndicators.h"
#include "core/events/LevelEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "player/troops/PlayerSpecialTroopHandler.h"
#include "player/troops/SoldierSupport.h"
#include "support/InfantryTest.h"

namespace Player {
namespace {

using namespace Engine;
using Events::UIEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// The first entry holds two soldiers, so an index into the entries differs from a count of
// soldiers. The bands leave levels 6 to 8 uncovered and end at 20, which lets a test ask for
// levels between and beyond them.
constexpr const char* kRoster = R"({
    "troopUpgrade": {"armor": true, "damage": true},
    "troopList": [{"blueSoldierPrefab": "BlueRegular", "count": 2}],
    "unlockableSoldiers": [
        {"name": "Pair", "blue": ["BlueSniper", "BlueSniper"], "iconIcon": "star"},
        {"name": "Shotgun", "blue": ["BlueShotgun"], "iconIcon": "star"},
        {"name": "Rocket", "blue": ["BlueRPG"], "iconIcon": "star"}
    ],
    "specialEnemyTroops": [
        {"levelStart": 3, "levelEnd": 5, "count": 1, "redSoldiers": ["RedSniper"]},
        {"levelStart": 9, "levelEnd": 20, "count": 2, "redSoldiers": ["RedMG"],
         "countHardLevel": 1, "soldiersHardLevel": ["RedRPG"]}
    ]
})";

class TroopTest : public Testing::InfantryTest {
protected:
    using Names = std::vector<std::string>;

    TroopTest() { Assets().Provide(Settings::TroopSettings::kPath, kRoster); }

    static PlayerTroopData& Roster() { return *PlayerTroopData::Instance(); }

    static Names NamesOf(const PlayerTroopData::TroopList& troops) {
        Names names;
        for (const Template& troop : troops) names.push_back(troop.Name());
        return names;
    }

    // Replaces the handler, as the next level does.
    void NextLevel(PlayerTroopData::TroopColor side = PlayerTroopData::TroopColor::Blue) {
        // The first call has no handler to remove. Later ones let a frame pass after the removal,
        // so that the old handler and the new one do not share a frame.
        if (handler) handler->Owner().Destroy();
        game.Frame();
        // The side is set while the object is being assembled, so it is in place before the frame
        // below runs the handler.
        Assemble("Handler", [&](Object& object) {
            handler = object.Add<PlayerSpecialTroopHandler>();
            handler->troopType = side;
        });
        game.Frame();
    }

    // Newcomers have a star after their name.
    Names Placed() const {
        Names names;
        for (const Ref<Object>& unit : handler->ActiveList()) {
            const auto* marker = unit->GetInChildren<Soldiers::NewMemberIndicator>();
            names.push_back(unit->name + (marker && marker->Owner().Get<Canvas>()->Enabled() ? "*" : ""));
        }
        return names;
    }

    Ref<PlayerSpecialTroopHandler> handler;
    std::pair<int, bool> nextUnlock;  // the entry, and whether all are unlocked

private:
    // Declared after nextUnlock, so it is destroyed before the pair that its callback writes to.
    Connection _screen = Events::PlayerEvents::onTroopInitialized.Connect([this](int next, bool all) {
        nextUnlock = {next, all};
    });
};

TEST_F(TroopTest, SpecialEnemiesComeFromTheLevelsBandOrElseTheLast) {
    struct Case {
        int level;
        Names special;
        Names hard;
    };
    // Level 2 comes before the first band and gets nobody, while 7 lies in the gap and 25 past the
    // end, and both fall to the last band. Its count of 2 turns one listed RedMG into two.
    const Case cases[] = {
        {2, {}, {}},
        {3, {"RedSniper"}, {}},
        {5, {"RedSniper"}, {}},
        {7, {"RedMG", "RedMG"}, {"RedRPG"}},
        {25, {"RedMG", "RedMG"}, {"RedRPG"}},
    };
    for (const Case& band : cases) {
        SetLevel(band.level);
        EXPECT_EQ(NamesOf(Roster().GetSpecialTroopRed()), band.special) << band.level;
        EXPECT_EQ(NamesOf(Roster().GetHardLevelRedTroop()), band.hard) << band.level;
    }
    EXPECT_TRUE(game.Logged("Current: Hard Level 3-5, Count 1"));
}

TEST_F(TroopTest, EmptyOrMissingSettingsGiveNobody) {
    // The first text is valid but has no entries, and the second cannot be parsed. Both must act
    // as an empty roster, even with a saved state that points at entries and a claim on top.
    for (const char* settings : {"{}", "not a file of settings"}) {
        game.Restart();
        Assets().Provide(Settings::TroopSettings::kPath, settings);
        Data().SaveTroopData(2, 1);
        NextLevel();
        UIEvents::OnTroopUnlock(Enums::TroopClass::Sniper);
        EXPECT_THAT(Placed(), IsEmpty());
        EXPECT_THAT(Roster().GetSpecialTroopRed(), IsEmpty());
    }
    EXPECT_TRUE(game.Logged("Cannot find TroopSettings asset in DevSettings directory"));
}

TEST_F(TroopTest, AClaimedTroopJoinsAtTheNextLevelAndIsMarkedOnce) {
    NextLevel();
    EXPECT_EQ(nextUnlock, std::pair(0, false));
    UIEvents::OnTroopUnlock(Enums::TroopClass::Sniper);
    // The claim is saved but leaves the running level's squad as it was.
    EXPECT_THAT(Placed(), IsEmpty());

    NextLevel();
    EXPECT_THAT(Placed(), ElementsAre("BlueSniper*", "BlueSniper*"));
    EXPECT_EQ(handler->Owner().name, "Player Special Troop Handler (Count: 2)");
    Events::LevelEvents::LevelStarted();
    // The stars are still on when the level starts and must be gone 6.1 seconds later.
    game.Wait(6.1f);
    EXPECT_THAT(Placed(), ElementsAre("BlueSniper", "BlueSniper"));

    NextLevel();
    EXPECT_THAT(Placed(), ElementsAre("BlueSniper", "BlueSniper"));
    EXPECT_EQ(nextUnlock, std::pair(1, false));
}

TEST_F(TroopTest, APassedOverEntryStaysOutOfTheSquadButMarchesInAColumn) {
    NextLevel();
    // Skips entry 0, the pair of snipers, so the claim that follows takes entry 1.
    UIEvents::OnSkipTroop(0);
    NextLevel();
    UIEvents::OnTroopUnlock(Enums::TroopClass::Shotgun);
    NextLevel();
    EXPECT_THAT(Placed(), ElementsAre("BlueShotgun*"));
    // The list for a column takes in the skipped pair as well: two regulars from the count of 2,
    // two snipers, then the shotgun.
    EXPECT_THAT(NamesOf(Roster().GetBlueTroopList()),
                ElementsAre("BlueRegular", "BlueRegular", "BlueSniper", "BlueSniper", "BlueShotgun"));
}

TEST_F(TroopTest, ASavedIndexOutsideTheListIsHeldToIt) {
    Data().SaveTroopData(-7, 99);
    NextLevel();
    EXPECT_THAT(Placed(), IsEmpty());

    Data().SaveTroopData(99, 99);
    NextLevel();
    // Index 99 is held to 2, the last entry, so the whole list is placed: two snipers, one shotgun
    // and one RPG. The earlier -7 counts as nothing unlocked.
    EXPECT_EQ(Placed().size(), 4u);
    EXPECT_EQ(nextUnlock, std::pair(2, true));
    UIEvents::OnTroopUnlock(Enums::TroopClass::RPG);
    EXPECT_TRUE(game.Logged("Reached limit! No more soldiers to unlock!"));
}

TEST_F(TroopTest, ABoughtTroopIsPlacedAtOnceButNobodyIsOnAMarch) {
    NextLevel();
    UIEvents::OnAddTroopToList(Templates::Get("BlueDragon"));
    EXPECT_THAT(Placed(), ElementsAre("BlueDragon"));
    game.Frame();
    Kill(*handler->ActiveList().front()->Get<Unit>());
    EXPECT_THAT(Placed(), IsEmpty());

    controller.missionType = Enums::MissionType::Escape;
    // Starting from index 0 means that the claim below has to end at 1. It is saved although an
    // Escape mission places nobody.
    Data().SaveTroopData(0, 0);
    NextLevel();
    UIEvents::OnAddTroopToList(Templates::Get("BlueDragon"));
    UIEvents::OnTroopUnlock(Enums::TroopClass::Shotgun);
    EXPECT_THAT(Placed(), IsEmpty());
    EXPECT_EQ(Data().LoadTroopData().TroopUnlockIndex(), 1);
}

TEST_F(TroopTest, ARedHandlerOnlyPlacesItsEnemies) {
    // Level 4 falls in the band from 3 to 5, which brings one RedSniper. The purchase, claim and
    // skip below must change neither the squad nor the saved index, which stays at -1.
    SetLevel(4);
    NextLevel(PlayerTroopData::TroopColor::Red);
    UIEvents::OnAddTroopToList(Templates::Get("BlueDragon"));
    UIEvents::OnTroopUnlock(Enums::TroopClass::Sniper);
    UIEvents::OnSkipTroop(1);
    EXPECT_THAT(Placed(), ElementsAre("RedSniper"));
    EXPECT_EQ(Data().LoadTroopData().TroopUnlockIndex(), -1);
}

TEST_F(TroopTest, TheSupportLevelIsPricedSavedAndHeldToItsMaximum) {
    Data().SaveSoldierData(25);
    auto& support = World::CreateObject("Support").Add<Weapons::SoldierSupport>();
    EXPECT_TRUE(support.ReachedMaxLevel());
    EXPECT_EQ(support.Cost(), 2000);

    support.UpgradeTo(3);
    support.Upgrade();
    EXPECT_EQ(Data().LoadSoldierData().Level(), 4);
    // The target of 22 is held to the maximum of 20, and the further upgrade must not go past it.
    support.UpgradeTo(22);
    support.Upgrade();
    EXPECT_EQ(Data().LoadSoldierData().Level(), 20);

    Data().SaveSoldierData(-3);
    EXPECT_EQ(World::CreateObject("Support").Add<Weapons::SoldierSupport>().Level(), 1);
}

TEST_F(TroopTest, EachAllyGetsTheSupportBonusExactlyOnce) {
    Data().SaveSoldierData(4);
    World::CreateObject("Support").Add<Weapons::SoldierSupport>();
    // The three allies arrive at different points: a frame before the level starts, just before it
    // with no frame between, and after it. Each path has to give the bonus, and the upgrade event
    // raised last must not give it again.
    Unit& placed = Place("BlueRegular");
    game.Frame();
    Unit& headOfColumn = Place("BlueRegular");
    Events::LevelEvents::LevelStarted();
    Unit& tailOfColumn = Place("BlueRegular");
    game.Frame();
    Events::BattleEvents::UpgradeBlueSoldiers();

    for (Unit* ally : {&placed, &headOfColumn, &tailOfColumn}) {
        // Level 4 adds 9 hit points and 3 damage. A bonus given twice would show as 18 and 6.
        EXPECT_EQ(ally->Health().CurrentHP(), ally->Stats().blueMaxHP * 5 + 9);
        EXPECT_EQ(ally->Owner().Get<Soldiers::Base::SoldierShoot>()->EffectiveDamage(),
                  ally->Stats().weapon->blueBulletInfo.Damage + 3);
    }
}

}  // namespace
}  // namespace Player
