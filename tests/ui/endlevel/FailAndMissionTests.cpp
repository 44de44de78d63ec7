/*
 * Plays through the choices after a lost level and the special mission offer after a won one, by
 * touch on the real screens. The fail tests launch a battle of one ally against twenty enemies, so
 * Lose only has to wait for the defeat. The mission tests win level 6 and work through the screens
 * that come before the offer. Which choice took effect is judged by the level reached, the gold or
 * the saved mission state.
 */
#include "core/events/UIEvents.h"
#include "core/settings/LevelSettings.h"
#include "support/EndOfLevelTest.h"
#include "ui/endlevel/LevelFailUI.h"

namespace Testing {
namespace {

using namespace Engine;

using FailScreenTest = EndOfLevelTest;

TEST_F(FailScreenTest, TheSquadCanBeRevivedTwiceInOneLevel) {
    ASSERT_PLAYS(Launch(2, kHopeless) && StartLevel());
    for (int round = 0; round < 2; ++round) {
        ASSERT_PLAYS(Lose() && Watch("FailRevive") && game.WaitForControl("MachineGun", 3));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(game.CanReach("FailRetry"));
    }
    // The third defeat is answered with a retry, which must lead back to level 2 and not on to 3.
    ASSERT_PLAYS(Lose() && game.Tap("FailRetry") && ReachesLevel(2));
}

TEST_F(FailScreenTest, OnlyAVideoWatchedToItsEndSkipsTheLevel) {
    ASSERT_PLAYS(Launch(2, kHopeless) && StartLevel() && Lose());
    // With either fault on, the skip must not go through, and both other choices must still be
    // there afterwards.
    for (const char* fault : {"closedEarly", "showFails"}) {
        game.Service(fault, "on");
        ASSERT_PLAYS(game.Tap("FailSkip"));
        game.Wait(4);
        game.Service(fault, "off");
        EXPECT_TRUE(game.CanReach("FailRevive") && game.CanReach("FailRetry")) << fault;
    }
    const int gold = Gold();
    // The skip is clicked first, so it must win over the retry: level 3 shows the skip, where a
    // retry would show level 2. The gold must stay the same.
    ASSERT_PLAYS(TapTogether("FailSkip", "FailRetry") && game.TapWhenReachable("AdCollect", 4) && ReachesLevel(3));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(FailScreenTest, TheInterstitialOfARetryOutlastsTheLevelAndCanStillBeClosed) {
    // Level 4 is the first at which the fixture's ad settings allow an interstitial.
    ASSERT_PLAYS(Launch(4, kHopeless) && StartLevel() && Lose() && game.Tap("FailRetry"));
    game.Wait(5);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_PLAYS(game.Tap("AdClose"));
    game.Wait(2);  // the start is armed in game time, which the ad had stopped
    ASSERT_PLAYS(StartLevel() && game.WaitForLog("wave_started_level_4_wave_1", 10));
}

TEST_F(FailScreenTest, TheStandAloneRetryGivesTheLevelUpOnce) {
    ASSERT_PLAYS(Launch(2, kHopeless) && StartLevel());
    // Counting starts with this call, so it has to come before the first click.
    const int& retries = Count(Events::UIEvents::onRetryLevelClicked);
    auto& retry = World::CreateObject("Retry").Add<UI::_Temp::TemporaryRetryUI>();
    retry.OnRetryClicked();
    // The second call must have no effect: the count below stays at 1.
    retry.OnRetryClicked();
    ASSERT_PLAYS(ReachesLevel(2));
    EXPECT_EQ(retries, 1);
}

class SpecialMissionOfferTest : public EndOfLevelTest {
protected:
    bool ReachOffer(Managers::Data::Types::SpecialMissionData played) {
        // Replaces the campaign that the fixture's constructor provided, so it must come before
        // Launch starts the game.
        Assets().Provide(Settings::LevelSettings::kPath, R"({
            "tutorial": "Tutorial", "environments": ["Noon"],
            "levelThemes": [{"levels": ["Farm1", "Farm1", "Farm1", "Farm1", "Farm1", "Farm1"]}],
            "specialMissions7": [{"mission": "Farm2", "missionType": "Attack"}, {"mission": "Farm2", "missionType": "Escape"},
                                 {"mission": "Farm2", "missionType": "Night"}]})");
        Saves().Save(Managers::Data::DataKey::SpecialMission, played);
        // Winning level 6 brings up the troop unlock and then an interstitial, and both must be
        // dismissed before the offer appears.
        return Launch(6) && WinAndDecline() && game.TapWhenReachable("UnlockContinue", 10) &&
               game.TapWhenReachable("AdClose", 1) && game.WaitForControl("MissionSkip", 2);
    }

    static bool InMission() { return Data().LoadSpecialMissionProgress().InSpecialMission(); }
};

TEST_F(SpecialMissionOfferTest, TheFirstIsFreeAndTheFirstChoiceHolds) {
    ASSERT_PLAYS(ReachOffer({}));
    EXPECT_TRUE(game.Shows("Attack 1"));
    // Play is clicked first, so the skip in the same frames must not undo it.
    ASSERT_PLAYS(TapTogether("MissionPlay", "MissionSkip") && game.WaitForLog("SceneLoaded", 10));
    EXPECT_TRUE(InMission());
}

TEST_F(SpecialMissionOfferTest, LaterOnesCostAVideo) {
    // Two missions have been started, so the offer is the third in the list, the Night one, shown
    // as "Night 3".
    ASSERT_PLAYS(ReachOffer({2, 1, 2, false}));
    EXPECT_TRUE(game.Shows("Night 3"));
    EXPECT_FALSE(game.CanReach("MissionPlay"));
    ASSERT_PLAYS(Watch("MissionPlayByAd") && game.WaitForLog("SceneLoaded", 10));
    EXPECT_TRUE(InMission());
}

TEST_F(SpecialMissionOfferTest, SkippingGoesOnToTheNextOrdinaryLevel) {
    ASSERT_PLAYS(ReachOffer({0, 0, 1, false}) && game.Tap("MissionSkip") && ReachesLevel(7));
    EXPECT_FALSE(InMission());
}

}  // namespace
}  // namespace Testing
