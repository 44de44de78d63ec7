/*
 * Plays the game through a scripted driver that taps controls by name, and checks what purchases,
 * upgrades, reward videos and ad requests do between and during levels. A test first puts the
 * gold, settings and service switches it needs in place, because the launched game has to find
 * them there. It then launches a level built from a JSON fragment and reads the outcome from live
 * components, saved data or events heard along the way. Two parameterised fixtures extend the
 * common one, for the ways a video can fail and for the rules that ask for an ad within a level.
 */
#include "battle/ai/SoldierShoot.h"
#include "battle/units/BlueSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "core/settings/DeveloperSettings.h"
#include "core/settings/SoldierStats.h"
#include "core/settings/TroopStoreSettings.h"
#include "core/settings/WeaponSettings.h"
#include "engine/scene/World.h"
#include "player/projectiles/Projectiles.h"
#include "player/troops/SoldierSupport.h"
#include "player/weapons/Weapon.h"
#include "playtest/bots/Shopper.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialMidHandler.h"
#include "services/sdk/ABTestManager.h"
#include "support/EndOfLevelTest.h"
#include "ui/hud/CrosshairUI.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Playtest;
using Player::Weapons::SoldierSupport;
using Player::Weapons::Weapon;

class BetweenLevels : public EndOfLevelTest {
protected:
    // The ammunition costs a video for as long as a test lasts.
    BetweenLevels() { Assets().Provide(Settings::DeveloperSettings::kPath, R"({"specialAmmoTimer": 60})"); }

    // One ally, and no enemy for a long time.
    static std::string Lull() {
        return Format(R"("lanes": [{0}], "groups": [{{"unit": "BlueRegular", "at": [0, -20]}}])", kEndlessLane);
    }

    // Taps each in turn, and lets the screens settle.
    bool Press(std::initializer_list<const char*> controls) {
        // all_of stops at the first control that cannot be tapped in time, so none after it is
        // touched. The pause also follows the last tap, so a caller can look at the screen at
        // once.
        return std::ranges::all_of(controls, [this](const char* control) {
            if (!game.TapWhenReachable(control, 10)) return false;
            game.Wait(0.4f);
            return true;
        });
    }

    bool Relaunch(const std::string& battle) {
        game.Restart();
        ProvideCampaign();
        ProvideLevel(kLevelScene, battle);
        return game.WaitForControl("Start");
    }

    // The scene must hold a weapon of the wanted kind, because the search result is dereferenced
    // as it is. The two stars lead from the iterator to the pointer and on to the weapon, so the
    // reference does not depend on the local list.
    static const Weapon& Slot(bool machineGun) {
        const std::vector<Weapon*> slots = World::FindAll<Weapon>();
        return **std::ranges::find(slots, machineGun, &Weapon::IsMachineGun);
    }

    // The allies that were made from that template.
    static std::vector<Unit*> AlliesLike(const Template& troop) {
        std::vector<Unit*> allies = Allies();
        // Compares the stats that a unit refers to with those of the template's prototype. Two
        // templates that shared the same stats would therefore be counted together.
        std::erase_if(allies, [&](const Unit* ally) { return ally->stats != troop.Prototype().Get<Unit>()->stats; });
        return allies;
    }

    // The damage of the projectile that a touch on that fire button puts in the air.
    int DamageOfAShot(const char* button) {
        game.Wait(3);
        EXPECT_TRUE(game.Down(1, button));
        int damage = 0;
        // Looks while the finger is still down. The result stays 0 if no player projectile is
        // found in flight, and with several the last one found counts.
        for (const auto* shot : World::FindAll<Weapons::Projectiles>()) {
            if (shot->BulletTag() == Tags::kPlayer && !shot->StopBullet()) damage = shot->Damage();
        }
        game.Up(1);
        return damage;
    }

    // Held for the whole test, so references into it, such as gun and launcher below, can still be
    // read after a restart.
    const Asset<Settings::WeaponSettings> catalogue =
        LoadAsset<Settings::WeaponSettings>(Settings::WeaponSettings::kPath);
};

TEST_F(BetweenLevels, AllThatIsBoughtOutlastsARestartAndTellsInBattle) {
    const auto support = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath)->troopUpgrade;
    const auto hireling = [] {
        return LoadAsset<Settings::TroopStoreSettings>(Settings::TroopStoreSettings::kPath)->exclusiveTroops[0];
    };
    const Settings::WeaponStats& gun = *catalogue->machineGuns[1];
    const Settings::WeaponStats& launcher = *catalogue->missiles[1];
    // The exact price of four purchases and three upgrades. The gold must then be 0 both before
    // and after the restart, so a price charged twice, left out or given back shows up.
    SaveGold(gun.cost + launcher.cost + catalogue->crosshairs[1].cost + hireling().cost + gun.initialCost +
             launcher.initialCost + support.initialCost);
    ASSERT_PLAYS(Launch(2, Lull()));
    ASSERT_PLAYS(Press({"Store", "Buy MachineGun 1", "Tab Button Missiles", "Buy Missile 1", "Tab Button Troops",
                        "Buy Troop 0", "Tab Button Crosshairs", "Buy Crosshair 1", "CloseStore", "UpgradeMachineGun",
                        "UpgradeMissile", "UpgradeTroops"}));
    EXPECT_EQ(Gold(), 0);
    ASSERT_PLAYS(Watch("BoostMachineGun"));
    game.Wait(1);

    // The store is not opened again: its unseen cards bring the crosshair and the troop.
    ASSERT_PLAYS(Relaunch(Lull()));
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(World::Find<UI::CrosshairUI>()->crosshair->sprite, catalogue->crosshairs[1].sprite);
    // Six steps of damage: one from the upgrade that was bought, and the other five from the boost
    // video. The missile had no video, so it gains a single step.
    EXPECT_EQ(DamageOfAShot("MachineGun"), gun.blueBulletInfo.Damage + 6 * gun.upgrade.damagePerUpgrade);
    EXPECT_EQ(DamageOfAShot("Missile"), launcher.blueBulletInfo.Damage + launcher.upgrade.damagePerUpgrade);
    for (const Template& troop : {hireling().prefab, Templates::Get("BlueRegular")}) {
        SCOPED_TRACE(troop.Name());
        ASSERT_THAT(AlliesLike(troop), testing::SizeIs(1));
        const Unit& ally = *AlliesLike(troop)[0];
        // The upgrade is added after the multiplication. With a blueMaxHP of 100 and 20 added
        // armor per upgrade, the ally has 5 * 100 + 20 = 520, not 600.
        EXPECT_EQ(ally.Health().MaxHP(), 5 * ally.stats->blueMaxHP + support.addedArmorPerUpgrade);
        EXPECT_EQ(ally.Owner().Get<Soldiers::Base::SoldierShoot>()->EffectiveDamage(),
                  ally.stats->weapon->blueBulletInfo.Damage + support.addedDamagePerUpgrade);
    }
}

TEST_F(BetweenLevels, EveryUpgradeOfEveryDeliveredWeaponAddsWhatItsTextSays) {
    SaveGold(100'000'000);
    ASSERT_PLAYS(Launch(2, Lull()));
    for (const bool isGun : {true, false}) {
        const auto type = isGun ? Enums::PlayerWeaponType::MachineGun : Enums::PlayerWeaponType::Missile;
        const char* upgrade = isGun ? "UpgradeMachineGun" : "UpgradeMissile";
        for (int index = 0; index < std::ssize(isGun ? catalogue->machineGuns : catalogue->missiles); ++index) {
            // The player starts out with weapon 0, so only the later ones are bought before their
            // upgrade button is awaited.
            ASSERT_PLAYS((index == 0 || BuyWeapon(game, type, index)) && game.WaitForControl(upgrade, 1));
            const Weapon& slot = Slot(isGun);
            while (game.CanReach(upgrade)) {
                const int damage = slot.GetDamage();
                const float fireRate = slot.GetFireRate();
                ASSERT_PLAYS(Press({upgrade}));
                // Builds the expected text from the measured change, with a line only for a value
                // that moved. Damage going from 20 to 25 at an unchanged fire rate gives "Damage
                // +5" and a line break. Contains wants a text equal to the whole of it, not one
                // that merely includes it.
                std::string truth;
                if (slot.GetDamage() != damage) truth += Format("Damage +{0}\n", slot.GetDamage() - damage);
                if (slot.GetFireRate() != fireRate) truth += Format("Fire Rate +{0}\n", slot.GetFireRate() - fireRate);
                ASSERT_THAT(VisibleTexts(), testing::Contains(truth))
                    << slot.Stats().tag << " at level " << slot.CurrentWeapon().CurrentLevel();
            }
        }
    }
}

TEST_F(BetweenLevels, TheAmmunitionVideoPaysAgainAndAgain) {
    // Count gives a reference that goes on counting, so it is taken before the launch and read
    // only at the end.
    const int& loads = Count(Events::PlayerEvents::onSwitchToSpecialWeapon);
    ASSERT_PLAYS(Launch(2, Lull()) && StartLevel() && Watch("AmmoVideo") && Watch("AmmoVideo"));
    game.Wait(1);
    EXPECT_EQ(loads, 2);
}

TEST_F(BetweenLevels, ThePauseMenuLeadsToThePrivacyPageAndTheReviewAndBack) {
    ASSERT_PLAYS(Launch(2, Lull()) && StartLevel());
    ASSERT_PLAYS(Press({"Pause", "Privacy", "PrivacyClose", "RateUs", "ReviewClose"}));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_PLAYS(Press({"Resume", "MachineGun"}));
}

TEST_F(BetweenLevels, TheAdServicesComeWithTheStartUpSceneAndOutlastALevel) {
    const auto services = [] {
        return std::vector<const Component*>{World::Find<Ads::AdsManager>(), World::Find<Ads::InterstitialMidHandler>(),
                                             World::Find<Managers::ABTestManager>()};
    };
    std::vector<const Component*> atStartUp;
    // Has to listen before Launch, because the start-up scene is loaded during it.
    Hear(World::SceneLoaded(), [&](const std::string& scene) {
        if (scene == "Startup") atStartUp = services();
    });
    ASSERT_PLAYS(Launch() && WinAndDecline() && Press({"UnlockContinue"}) && ReachesLevel(3));
    // Each also holds for an empty list, as when no scene named Startup was heard of. The next
    // check catches that case, since services() gives three entries. It compares addresses, so a
    // service that was made anew would fail too.
    EXPECT_THAT(atStartUp, testing::Each(testing::NotNull()));
    EXPECT_EQ(services(), atStartUp);
}

class FailingVideos : public BetweenLevels, public testing::WithParamInterface<std::string> {
protected:
    FailingVideos() { EXPECT_TRUE(game.Service(GetParam(), "on")); }

    // With no fill an offer takes no touch at all. Otherwise it is tried, and is there again afterwards.
    bool TryInVain(const char* offer) {
        if (GetParam() == "noFill") {
            game.Wait(5);
            return !game.CanReach(offer) || game.Fail(Format("{0} is on offer with no video", offer));
        }
        if (!game.TapWhenReachable(offer, 10)) return false;
        game.Wait(4);
        return game.WaitForControl(offer, 1);
    }

    // Closes the interstitial that may follow.
    bool Leave(const char* wayOut) { return Press({wayOut}) && (!game.CanReach("AdClose") || game.Tap("AdClose")); }
};

INSTANTIATE_TEST_SUITE_P(Each, FailingVideos, testing::Values("noFill", "showFails", "closedEarly"),
                         [](const auto& test) { return test.param; });

TEST_P(FailingVideos, PayNothingAndLeaveAWayOnFromEveryScreenOfAWin) {
    SaveGold(0);
    Saves().Save(Managers::Data::DataKey::SpecialMission, Managers::Data::Types::SpecialMissionData(1, 0, 0, false));
    ASSERT_PLAYS(Launch(6) && TryInVain("BoostTroops"));
    EXPECT_EQ(World::Find<SoldierSupport>()->Level(), 1);

    int reward = 0;
    Hear(Events::UIEvents::onShowReward, [&](int shown) { reward = shown; });
    ASSERT_PLAYS(Win() && TryInVain("RewardClaim") && Leave("RewardDecline"));
    ASSERT_PLAYS(game.WaitForControl("UnlockContinue", 10) && TryInVain("UnlockBoost") && Leave("UnlockContinue"));
    ASSERT_PLAYS(TryInVain("MissionPlayByAd") && game.Tap("MissionSkip") && ReachesLevel(7));
    // The gold started at 0, so it must equal the one reward shown: the failed claim has added
    // nothing to it.
    EXPECT_EQ(Gold(), reward);
    EXPECT_EQ(Data().LoadTroopUnlockProgressData().Progress(), 2);
    EXPECT_EQ(LevelScene(), kLevelScene);
}

TEST_P(FailingVideos, NeitherReviveNorSkipAndLeaveTheRetry) {
    ASSERT_PLAYS(Launch(2, kHopeless) && StartLevel() && Lose() && TryInVain("FailRevive") && TryInVain("FailSkip"));
    // No ally on the field shows that nobody was revived, and the retry opening level 2 rather
    // than 3 shows that no level was skipped.
    EXPECT_THAT(Allies(), testing::IsEmpty());
    ASSERT_PLAYS(game.Tap("FailRetry") && ReachesLevel(2));
}

TEST_P(FailingVideos, LoadNoSpecialAmmunition) {
    const int& loads = Count(Events::PlayerEvents::onSwitchToSpecialWeapon);
    ASSERT_PLAYS(Launch(2, Lull()) && StartLevel() && TryInVain("AmmoVideo") && Press({"MachineGun"}));
    EXPECT_EQ(loads, 0);
}

struct MidLevelStory {
    const char* trigger;
    const char* story;  // each wave in brackets, with a dot for each group that falls

    friend void PrintTo(const MidLevelStory& row, std::ostream* out) { *out << row.trigger; }
};

class MidLevelAds : public BetweenLevels, public testing::WithParamInterface<MidLevelStory> {};

// In the first row a wave opens, two groups fall, the wave ends and an ad is asked for; the later
// waves bring none. No row closes its third bracket, because no onEndWave is heard for the last
// wave before the story is compared.
INSTANTIATE_TEST_SUITE_P(Each, MidLevelAds,
                         testing::Values(MidLevelStory{"OnceEndOfWave", "[..]ad[..][.."},
                                         MidLevelStory{"InGameTimer", "[ad..]ad[ad..]ad[ad.."},
                                         MidLevelStory{"TimerAndGroupElimination", "[.ad.ad][.ad.ad][.ad.ad"},
                                         MidLevelStory{"FirstGroupEliminationAndEndOfWave", "[.ad.]ad[.ad.]ad[.ad."}));

// No ad can be loaded, so the only cooldowns are those that a rule starts itself.
TEST_P(MidLevelAds, AreAskedForAtTheirMomentsOfARealBattle) {
    using Events::BattleEvents;
    // The cooldown of 3 is shorter than the waits of 4 and 12 in the waves below, so a rule that
    // waits for it can ask again within one wave, as the third row does.
    Assets().Provide(
        Ads::AdsSettings::kPath,
        Format(R"({{"midLevelTrigger": "{0}", "midInterstitialCooldown": 3, "interstitialCooldown": 600}})",
               GetParam().trigger));
    ASSERT_PLAYS(game.Service("noFill", "on"));
    std::string story;
    Hear(BattleEvents::onStartWave, [&] { story += "["; });
    Hear(BattleEvents::onEnemyGroupEliminated, [&] { story += "."; });
    Hear(BattleEvents::onEndWave, [&] { story += "]"; });
    Hear(Ads::AdEvents::onShowMidInterstitialVideo, [&] { story += "ad"; });

    ASSERT_PLAYS(
        Launch(3,
               Format(R"("lanes": [{{"path": [[0, 30], [0, 10]], "specials": false, "waves": ["{0}", "{0}", "{0}"]}}],
        "groups": [{{"unit": "BlueRegular", "count": 8, "at": [0, 6]}}])",
                      "wait 4, RedRegular, wait 12, RedRegular")) &&
        StartLevel());
    for (int pause = 0; pause < 2; ++pause) {
        ASSERT_PLAYS(game.WaitForControl("NextWave"));
        game.Wait(2);
        ASSERT_PLAYS(game.Tap("NextWave"));
        game.Wait(1);
    }
    ASSERT_PLAYS(game.WaitForControl("RewardDecline"));
    EXPECT_EQ(story, GetParam().story);
}

}  // namespace
}  // namespace Testing
