/*
 * Tests when ads may be shown, what they do to game time and how reward offers report their
 * result. StartAtLevel stores settings and progress, builds the ad service around them and gives
 * the first ads a second to load. The tests then raise game events, move time on with Wait and use
 * CloseCard both to find out whether an ad was open and to end it. Many waits fall just short of
 * or just past a limit, so changing one changes which rule is being tested. The parameterised test
 * plays one timetable of events under each trigger rule.
 */
#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/level/LevelManager.h"
#include "engine/assets/Assets.h"
#include "player/rig/PlayerInputHandler.h"
#include "providers/local/LocalProviders.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialMidHandler.h"
#include "services/ads/RewardedAdsButton.h"
#include "services/sdk/OrvaneSDKManager.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;
using Ads::AdEvents;
using Card = Providers::LocalAdNetwork::Card;

// The ad service alone, with the hubs standing in for the level.
class AdServiceTest : public EngineTest {
protected:
    void StartAtLevel(int level, const std::string& settings = "{}") {
        // Settings and progress go in first, so that the managers created below find them.
        Assets().Provide(Ads::AdsSettings::kPath, settings);
        Managers::Data::DataManager::Instance()->SaveProgress({level, 0, 0, 0, 0, 0});
        Managers::Level::LevelManager::Instance();
        promo = World::CreateObject("Promo");
        Ads::AdsManager::Instance()->crossPromoObject = promo;
        Ads::AdsManager::Instance()->Owner().Add<Ads::InterstitialMidHandler>();
        // The publisher comes last, when the ad manager and the mid-level handler already exist to
        // hear from it. The wait then lets ads load.
        World::CreateObject("Publisher").Add<Managers::OrvaneSDKManager>();
        Wait(1);
    }

    static Providers::LocalAdNetwork& Network() { return Providers::Local().ads; }

    // Whether a card was open.
    static bool CloseCard() {
        // Has to be read before closing, which would clear it.
        const bool wasOpen = Network().OpenCard() != Card::None;
        Network().CloseCard();
        return wasOpen;
    }

    Ads::RewardedAdsButton& AddOffer() {
        Object& object = World::CreateObject("Offer");
        object.Add<Button>();
        auto& offer = object.Add<Ads::RewardedAdsButton>();
        offer.Bind(offer.onStarted, [this] { outcomes += "started "; });
        // Records the time scale, which shows whether the reward is given while the game is still
        // paused.
        offer.Bind(offer.onCompleted, [this] { outcomes += Format("completed@{0} ", Time::Scale()); });
        offer.Bind(offer.onFailed, [this] { outcomes += "failed "; });
        Frames();
        return offer;
    }

    static void Click(const Component& offer) { offer.Owner().Get<Button>()->onClick.Raise(); }

    Ref<Object> promo;
    std::string outcomes;
};

TEST_F(AdServiceTest, AnIdlePlayerGetsAnInterstitialButNotInTheStore) {
    StartAtLevel(1);
    Wait(15);
    // The release restarts the idle time. Without it the ad would open early in the next 19
    // seconds; with it, nothing shows at 19 seconds and the ad is there at 21.
    Player::Components::PlayerInputHandler::OnRelease.Raise({});
    Wait(19);
    EXPECT_FALSE(CloseCard());
    Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(CloseCard());
    EXPECT_EQ(Time::Scale(), 1);

    UIEvents::StoreOpen(UI::Store::Tab::Troops);
    // Far longer than the idle limit, so the open store must be what keeps the ad away.
    Wait(50);
    EXPECT_FALSE(CloseCard());
    UIEvents::StoreClosed();
    Wait(20);
    EXPECT_TRUE(CloseCard());
}

TEST_F(AdServiceTest, AnyClosedAdPutsBothInterstitialsOnTheirOwnCooldowns) {
    StartAtLevel(5, R"({"interstitialLevelStart": 6})");
    // Both are refused because of their level: the settings start the ordinary interstitial at 6,
    // and the mid-level one starts at 3.
    AdEvents::ShowInterstitialVideo(5);
    AdEvents::ShowInterstitialMidVideo(2);
    EXPECT_FALSE(CloseCard());

    AdEvents::ShowRewardedVideo("Anywhere", {}, {}, {});
    EXPECT_TRUE(CloseCard());
    // After the rewarded video closes, the ordinary interstitial is refused at 19 seconds and
    // shown at 21. The mid-level one is still refused at 21, as its own cooldown is longer.
    Wait(19);
    AdEvents::ShowInterstitialVideo(6);
    EXPECT_FALSE(CloseCard());
    Wait(2);
    AdEvents::ShowInterstitialMidVideo(3);
    EXPECT_FALSE(CloseCard());
    AdEvents::ShowInterstitialVideo(6);
    EXPECT_TRUE(CloseCard());

    // Counted from the interstitial closed just above, which started both cooldowns again: the
    // mid-level ad is refused at 29 seconds and shown at 31.
    Wait(29);
    AdEvents::ShowInterstitialMidVideo(3);
    EXPECT_FALSE(CloseCard());
    Wait(2);
    AdEvents::ShowInterstitialMidVideo(3);
    EXPECT_TRUE(CloseCard());
}

TEST_F(AdServiceTest, AFailedShowLeavesAPauseAloneAndAFailedLoadIsAskedForAgain) {
    Providers::Script("loadFails", "on");
    StartAtLevel(1);
    Providers::Script("loadFails", "off");
    // The load at the start failed, so there is nothing to show yet. This attempt makes the
    // service ask again, and a second later an ad is ready.
    AdEvents::ShowInterstitialVideo(1);
    EXPECT_FALSE(CloseCard());
    Wait(1);

    // This pause belongs to the game and not to an ad, so a show that fails must not lift it.
    Time::SetScale(0);
    Providers::Script("showFails", "on");
    AdEvents::ShowInterstitialVideo(1);
    EXPECT_TRUE(Logged("[Interstitial] Failed to show: "));
    EXPECT_EQ(Time::Scale(), 0);

    Providers::Script("showFails", "off");
    AdEvents::ShowInterstitialVideo(1);
    EXPECT_TRUE(CloseCard());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdServiceTest, BannerAndCrossPromotionTakeTurnsFromTheirLevelOn) {
    StartAtLevel(2);
    for (const int level : {2, 3}) {
        Managers::Data::DataManager::Instance()->SaveProgress({level, 0, 0, 0, 0, 0});
        std::string seen;
        for (const Callback& step : std::vector<Callback>{
                 [] { ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded); }, LevelEvents::LevelStarted,
                 LevelEvents::LevelFailed, BattleEvents::ReviveBlueSoldiers, LevelEvents::LevelCompleted}) {
            step();
            seen += Network().IsBannerVisible() ? 'B' : promo->ActiveSelf() ? 'P' : '-';
        }
        // At level 3 the promotion shows in the loaded scene, the banner during play and again
        // after a revive, and neither after a defeat or a victory. At level 2 neither appears at
        // any step.
        EXPECT_EQ(seen, level == 2 ? "-----" : "PB-B-");
    }
}

TEST_F(AdServiceTest, AnOfferAsksOnceAndIsArmedAgainOnlyByAFailureOrARevive) {
    StartAtLevel(1);
    const auto& offer = AddOffer();
    // The second click comes while the first is still being handled and must not start anything,
    // so "started" appears at most once a round. The exchange hands over the outcomes and empties
    // them for the next round.
    const auto watch = [&](float seconds) {
        Click(offer);
        Click(offer);
        Wait(seconds);
        CloseCard();
        Wait(1);
        return std::exchange(outcomes, {});
    };

    // One second is short of the countdown, so the offer fails and is armed again. The full video
    // after it completes, and the round that follows stays silent until the revive.
    EXPECT_EQ(watch(1), "started failed ");
    EXPECT_EQ(watch(4), "started completed@0 ");
    EXPECT_EQ(watch(4), "");
    BattleEvents::ReviveBlueSoldiers();
    EXPECT_EQ(watch(4), "started completed@0 ");
}

TEST_F(AdServiceTest, AnOfferCatchesUpOnAvailabilityAndMayEndDuringItsVideo) {
    StartAtLevel(1);
    Object& offer = AddOffer().Owner();
    for (const bool available : {false, true}) {
        // While inactive, the offer cannot follow the change in fill, so it has to look up the
        // present state when it is switched on again.
        offer.SetActive(false);
        Providers::Script("noFill", available ? "off" : "on");
        Wait(3);
        offer.SetActive(true);
        EXPECT_EQ(offer.Get<Button>()->interactable, available);
    }

    Click(*offer.Get<Button>());
    // The video outlives its offer. The card can still be closed after the countdown, but no
    // result may reach the destroyed offer, so "started" stays alone.
    offer.Destroy();
    Wait(4);
    EXPECT_TRUE(CloseCard());
    EXPECT_EQ(outcomes, "started ");
}

TEST_F(AdServiceTest, ASimulatedVideoNeverReachesTheNetwork) {
    StartAtLevel(1, R"({"editorOverride": {"simulation": "AlwaysFail"}})");
    // Calls the offer directly, without a click. The failure arrives within 0.6 seconds and no
    // card opens on the network.
    AddOffer().EditorCallback();
    EXPECT_FALSE(CloseCard());
    Wait(0.6f);
    EXPECT_EQ(outcomes, "started failed ");
}

struct MidLevelCase {
    const char* trigger;
    int level;
    std::vector<int> requests;  // seconds into the level

    // GoogleTest finds this function by its name and uses it to describe a case when it fails.
    friend void PrintTo(const MidLevelCase& c, std::ostream* out) { *out << c.trigger << " at level " << c.level; }
};

// AdServiceTest is already a test fixture, so only the parameter interface is added to it.
class MidLevelTriggerTest : public AdServiceTest, public testing::WithParamInterface<MidLevelCase> {};

// No ad can be loaded, so the only cooldowns are those that a rule starts itself.
TEST_P(MidLevelTriggerTest, AsksAtItsOwnMoments) {
    Providers::Script("noFill", "on");
    // The doubled braces come out as single ones, and {0} takes the name of the rule.
    StartAtLevel(GetParam().level, Format(R"({{"midLevelTrigger": "{0}"}})", GetParam().trigger));
    const double start = Time::Now();
    std::vector<int> requests;
    const Connection hear = AdEvents::onShowMidInterstitialVideo.Connect(
        [&] { requests.push_back(static_cast<int>(std::lround(Time::Now() - start))); });

    // Seconds from the start, in ascending order because the loop waits for the difference to the
    // next one. The loaded scene at 100 begins a new level for rules that count per level.
    const std::pair<float, Callback> level[]{
        {0, BattleEvents::OnStartWave},
        {5, BattleEvents::EnemyGroupEliminated},
        {10, BattleEvents::EnemyGroupEliminated},
        {35, BattleEvents::OnEndWave},
        {40, BattleEvents::OnStartWave},
        {45, BattleEvents::EnemyGroupEliminated},
        {50, BattleEvents::OnEndWave},
        {55, BattleEvents::OnStartWave},
        {60, LevelEvents::LevelCompleted},
        {100, [] { ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded); }},
        {105, BattleEvents::OnEndWave},
    };
    for (const auto& [second, event] : level) {
        // Waits for what is left until the event's own second, so small overruns do not add up.
        Wait(second - static_cast<float>(Time::Now() - start));
        event();
    }
    Wait(2);
    EXPECT_EQ(requests, GetParam().requests);
}

// Requests that answer an event come one second after it: the wave that ends at 35 gives 36.
// OnceEndOfWave leaves out 51 because the level has had its request, and asks again at 106 in the
// next level. InGameTimer adds 20 and 30 during the long first wave, but not at level 2.
// FirstGroupEliminationAndEndOfWave takes 6 but not 11, as the group at 10 is the second in its
// wave.
INSTANTIATE_TEST_SUITE_P(Rules, MidLevelTriggerTest,
                         testing::Values(MidLevelCase{"OnceEndOfWave", 3, {36, 106}},
                                         MidLevelCase{"OnceEndOfWave", 2, {}},
                                         MidLevelCase{"InGameTimer", 3, {20, 30, 36, 51, 106}},
                                         MidLevelCase{"InGameTimer", 2, {36, 51, 106}},
                                         MidLevelCase{"TimerAndGroupElimination", 3, {6, 11, 46}},
                                         MidLevelCase{"TimerAndGroupElimination", 2, {}},
                                         MidLevelCase{"FirstGroupEliminationAndEndOfWave", 3, {6, 36, 46, 51, 106}}));

TEST_F(AdServiceTest, OnceEndOfWaveKeepsItsOneRequestUntilTheCooldownIsOver) {
    // Level 99 keeps the ordinary interstitial out, so a card that opens here must be the
    // mid-level one.
    StartAtLevel(3, R"({"interstitialLevelStart": 99})");
    AdEvents::StartInterstitialCooldown();
    // This wave ends during the cooldown and must not use up the level's single request. The wave
    // ending after 31 seconds gets the ad, with 1.1 seconds allowed for the one-second delay.
    BattleEvents::OnEndWave();
    Wait(31);
    EXPECT_FALSE(CloseCard());
    BattleEvents::OnEndWave();
    Wait(1.1f);
    EXPECT_TRUE(CloseCard());
}

}  // namespace
}  // namespace Testing
