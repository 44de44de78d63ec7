/*
 * Follows special missions from the offer through loss, retry and restart to the win, and checks
 * how they mix with troop unlocks and the camera. The tests write campaign and level JSON first,
 * then a save, and start the game last, since the game has to find both. Bots cover the ground
 * between checks: an idle one where the allies should win or lose alone, a good one where the
 * player must win. Scene and saved level are checked together, because a mission uses up a level
 * number of its own: 6 is a normal level, 7 the mission and 8 normal again.
 */
#include "battle/units/SoldierIndicators.h"
#include "core/data/DataManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/PlayerMain.h"
#include "support/EndOfLevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Playtest;

// The parameter serves as mission type, as the text that the offer must show and as the suffix of
// the test's name.
class SpecialMission : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    // Ten machine-gunners stand against the allies, or only two riflemen.
    void ProvideMission(bool hopeless) {
        // A night mission puts the enemies into a wave and places allies. The other two place the
        // enemies as a standing group and give their lane no waves.
        const std::string enemies = hopeless ? "10 RedMG" : "2 RedRegular";
        const std::string battle =
            GetParam() == "Night"
                ? Format(R"("lanes": [{{"path": [[0, 40], [0, 6]], "specials": false, "waves": ["{0}"]}}],
                            "groups": [{{"unit": "BlueRegular", "count": 2, "at": [0, 2]}}])",
                         enemies)
                : Format(R"("lanes": [{{"path": [[0, -20], [0, 20]]}}],
                            "groups": [{{"unit": "{0}", "count": {1}, "at": [0, 10], "yaw": 180}}])",
                         hopeless ? "RedMG" : "RedRegular", hopeless ? 10 : 2);
        ProvideCampaign(GetParam().c_str());
        ProvideLevel(kLevelScene, kWalkover);
        // Doubled braces come out of Format as single ones. The battle is already formatted when
        // it goes in here as an argument, so its own braces need no doubling.
        ProvideLevel(kMissionScene, Format(R"("mission": "{0}", {1})", GetParam(), battle));
    }

    void ExpectStartScreenOf(const char* scene, int level) {
        // An idle bot is used to get there because it deals with whatever screens come before the
        // start without winning anything by its shots.
        ASSERT_PLAYS(Bot(BotKind::Idle, game).PlayUntil([&] { return game.CanReach("Start"); }));
        EXPECT_EQ(LevelScene(), scene);
        EXPECT_EQ(SavedLevel(), level);
    }
};

INSTANTIATE_TEST_SUITE_P(Each, SpecialMission, testing::Values("Attack", "Escape", "Night"),
                         [](const auto& test) { return test.param; });

TEST_P(SpecialMission, IsOfferedLostRetriedResumedWonAndLeft) {
    ProvideMission(true);
    SaveLevel(6, 4);
    SaveStrongLoadout();
    game.Start();
    Bot idle(BotKind::Idle, game);
    // Level 6 is a walkover, so the allies win it without help and the offer follows.
    ASSERT_PLAYS(idle.PlayUntil([&] { return game.CanReach("MissionPlay"); }));
    EXPECT_TRUE(game.Shows(GetParam())) << StateJson();
    ASSERT_PLAYS(game.Tap("MissionPlay"));
    ExpectStartScreenOf(kMissionScene, 7);

    Begin();
    // Toughened enemies make the loss certain. They are looked up after Begin, when they have
    // registered.
    for (Unit* enemy : Enemies()) Toughen(*enemy);
    ASSERT_PLAYS(idle.FinishLevel());
    // This bot has already finished level 6, so the mission is its last result, not its first.
    ASSERT_FALSE(idle.Results().back().won);
    ASSERT_PLAYS(game.TapWhenReachable("FailRetry", 15));
    ExpectStartScreenOf(kMissionScene, 7);

    Begin();
    // The log is checked on both sides of the restart, so trouble in the lost half can't go
    // unnoticed.
    ExpectCleanLog();
    game.Restart();
    // The restart comes in mid-battle, and the saved mission must survive it: the same scene at
    // level 7, without a new offer. The enemies are now two riflemen, so that the next bot can
    // win.
    ProvideMission(false);
    ExpectStartScreenOf(kMissionScene, 7);

    Bot good(BotKind::Good, game);
    ASSERT_PLAYS(good.FinishLevel());
    // A new bot has no earlier results, so here the first one is the mission.
    ASSERT_TRUE(good.Results()[0].won);
    ExpectStartScreenOf(kLevelScene, 8);
    ExpectCleanLog();
}

TEST_P(SpecialMission, KeepsATroopThatIsClaimedAfterIt) {
    using namespace Managers::Data;
    ProvideMission(false);
    SaveLevel(7, 4);
    SaveStrongLoadout();
    // With this record saved, the game opens straight in the mission scene at level 7. Both
    // records must be written before Start.
    Saves().Save(DataKey::SpecialMission, Types::SpecialMissionData(0, 0, 1, true));
    Saves().Save(DataKey::TroopUnlock, Types::TroopUnlockProgressData(1000));
    game.Start();
    ExpectStartScreenOf(kMissionScene, 7);
    // The index is read before the win and compared with itself plus one, so the test doesn't
    // depend on where the unlock order begins.
    const int before = DataManager::Instance()->LoadTroopData().TroopUnlockIndex();

    ASSERT_PLAYS(Bot(BotKind::Good, game).PlayToLevel(8));
    EXPECT_EQ(DataManager::Instance()->LoadTroopData().TroopUnlockIndex(), before + 1);
}

using DefenceAmongMissions = LevelTest;

// A defence never moves the count of special missions on, so it would be offered after itself for ever. It is left out
// of the list, and the campaign goes on with the others.
TEST_F(DefenceAmongMissions, IsPassedOverAndTheCampaignGoesOn) {
    const std::string campaign = Format(R"({{"tutorial": "Tutorial", "environments": ["Noon"],
        "levelThemes": [{{"levels": ["{0}", "{0}", "{0}", "{0}", "{0}", "{0}"]}}],
        "specialMissions7": [{{"mission": "Farm2", "missionType": "Defense"}},
                             {{"mission": "{1}", "missionType": "Attack"}}]}})",
                                        kLevelScene, kMissionScene);
    Assets().Provide(Settings::LevelSettings::kPath, campaign);
    ProvideLevel(kLevelScene, kWalkover);
    // The defence's scene is given content too. If the mission were offered after all, Farm2 would
    // then turn up in the list of scenes played.
    ProvideLevel("Farm2", kWalkover);
    ProvideLevel(kMissionScene, R"("mission": "Attack", "lanes": [{"path": [[0, -20], [0, 20]]}],
                                   "groups": [{"unit": "RedRegular", "count": 2, "at": [0, 10], "yaw": 180}])");
    SaveLevel(6, 4);
    SaveStrongLoadout();
    game.Start();
    Bot good(BotKind::Good, game);
    ASSERT_PLAYS(good.PlayToLevel(9));

    std::vector<std::string> scenes;
    for (const LevelResult& result : good.Results()) scenes.push_back(result.scene);
    // From level 6 to 9 there are three levels: 6 is normal, 7 takes the attack although it is
    // second in the list, and 8 is normal again.
    EXPECT_THAT(scenes, testing::ElementsAre(kLevelScene, kMissionScene, kLevelScene));
    EXPECT_TRUE(game.Logged("LevelSettings.json: specialMissions7[0].missionType is Defense"));
}

class TroopAndMission : public EndOfLevelTest {
protected:
    // The allies whose new-member marker is up.
    static std::vector<std::string> Marked() {
        std::vector<std::string> allies;
        for (const Soldiers::NewMemberIndicator* marker : World::FindAll<Soldiers::NewMemberIndicator>()) {
            const Unit& ally = *marker->Owner().GetInParent<Unit>();
            // Every ally's marker is found, shown or not; it is the canvas that decides. A marker
            // has to sit below a unit, or the line above would have nothing to refer to.
            if (marker->Owner().Get<Canvas>()->Enabled()) allies.push_back(ally.Owner().name);
        }
        return allies;
    }

    // The saved places in the unlock order: the last reached, and the last whose newcomers were marked.
    static std::pair<int, int> SavedTroops() {
        const auto record = Managers::Data::DataManager::Instance()->LoadTroopData();
        // When the two numbers differ, newcomers still wait for their marker: (0, -1) means that
        // troop 0 is unlocked but unmarked, (0, 0) that it has been marked.
        return {record.TroopUnlockIndex(), record.LastTroopUnlockIndex()};
    }
};

TEST_F(TroopAndMission, ATroopClaimedBeforeAnAttackIsMarkedOnTheFirstLevelThatPlacesIt) {
    ProvideLevel(kMissionScene, R"("mission": "Attack", "lanes": [{"path": [[0, -20], [0, 20]]}],
                                   "groups": [{"unit": "RedRegular", "count": 2, "at": [0, 10], "yaw": 180}])");
    SaveUnlockStep(99);
    SaveStrongLoadout();
    // From this saved step a single win is enough to bring up the claim.
    ASSERT_PLAYS(Launch(6) && WinAndDecline() && game.TapWhenReachable("UnlockClaim", 10));
    ASSERT_PLAYS(game.TapWhenReachable("MissionPlay", 10) && ReachesLevel(7));
    EXPECT_EQ(LevelScene(), kMissionScene);
    EXPECT_THAT(Marked(), testing::IsEmpty());
    EXPECT_FALSE(game.Logged("New: "));
    // The attack places no group of allies that could hold the new troop, so the marker must not
    // be used up here. The second number stays at -1 and keeps it for level 8.
    EXPECT_EQ(SavedTroops(), std::pair(0, -1));

    ASSERT_PLAYS(Bot(BotKind::Good, game).PlayToLevel(8) && game.WaitForControl("Start", 20));
    EXPECT_EQ(LevelScene(), kLevelScene);
    EXPECT_THAT(Marked(), testing::ElementsAre("BlueSniper"));
    EXPECT_TRUE(game.Logged("New: BlueSniper"));
    EXPECT_EQ(SavedTroops(), std::pair(0, 0));
}

using AttackMission = LevelTest;

TEST_F(AttackMission, PlacedGroupsHaveIndicatorsAndCamerasThatKeepWithTheColumn) {
    // The enemies stand 30 to the side of the lane, so a camera that moved to them instead of
    // staying with the column would be far from the player's rig.
    Arrive(5, R"("mission": "Attack", "lanes": [{"path": [[0, -60], [0, 40]]}],
                 "groups": [{"unit": "RedTutorial", "count": 2, "at": [30, 0]}])",
           R"("view": {"at": [0, -50]})");
    Begin();
    ASSERT_PLAYS(game.TapWhenReachable("EnemyIndicator", 5));
    // Three seconds let the column march on, so the camera must have followed it and not just
    // started beside it.
    game.Wait(3);

    const Object& playerRig = *World::FindObject(Player::kRigName);
    const auto& live = *VirtualCamera::Live()->Owner().GetInParent<Player::Components::PlayerCameraController>();
    // This has to hold for the last check to mean anything: if the live camera were still the
    // player's own, its distance to that rig would be 0 anyway.
    EXPECT_NE(&live.Owner(), &playerRig);
    EXPECT_EQ(live.TargetSoldier(), &Enemies().front()->Owner());
    EXPECT_LT(Distance(Flat(playerRig.Position()), Allies().front()->Owner().Position()), 3);
    EXPECT_LT(Distance(live.Owner().Position(), playerRig.Position()), 1);
}

}  // namespace
}  // namespace Testing
