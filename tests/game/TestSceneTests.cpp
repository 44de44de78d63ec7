/*
 * Opens the game's test scenes through the playtest driver and works their controls as a player
 * would. One parameterised suite checks that each listed scene opens, both from a fresh launch and
 * from a paused battle. The other tests each take one scene, press its buttons and look at the
 * objects, texts, gold or triangle counts that result. Both fixtures share a teardown that expects
 * a clean log, so an error logged on the way fails a test whose own checks pass.
 */
#include "battle/props/Coins.h"
#include "battle/units/SoldierBase.h"
#include "engine/render/DrawList.h"
#include "playtest/Script.h"
#include "support/BeforeLevelTest.h"
#include "ui/indicators/TroopLocationIndicator.h"

namespace {

using namespace Engine;

class TestSceneTest : public Testing::BeforeLevelTest {
protected:
    void Open(const std::string& scene) {
        game.Start();
        ASSERT_PLAYS(game.OpenScene(scene));
        game.Wait(0.5f);
    }

    template <class T>
    static int HowMany() {
        return static_cast<int>(World::FindAll<T>().size());
    }

    void TearDown() override { ExpectCleanLog(); }
};

class EveryTestSceneTest : public TestSceneTest, public testing::WithParamInterface<const char*> {
protected:
    // Long enough for anything that the start-up or the level had still to do.
    void ExpectItOpensAndStays() {
        // Goes to the driver directly, not through Open, because the callers have already started
        // the game and one is in the middle of a battle.
        ASSERT_PLAYS(game.OpenScene(GetParam()));
        game.Wait(4);
        // One element only: the scene must have replaced whatever was loaded before, such as the
        // paused level. The scale of 1 checks that the pause did not come along.
        EXPECT_THAT(World::LoadedScenes(), testing::ElementsAre(GetParam()));
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_P(EveryTestSceneTest, OpensStraightAfterLaunch) {
    game.Start();
    ExpectItOpensAndStays();
}

TEST_P(EveryTestSceneTest, OpensFromAPausedBattle) {
    Arrive(0);
    Press("Start");
    game.Wait(6);
    Press("Pause");
    ExpectItOpensAndStays();
}

// Eight scenes and two tests make sixteen cases. The last argument puts the scene's name into the
// test's name in place of an index, so it may hold only letters, digits and underscores, and no
// scene may be listed twice.
INSTANTIATE_TEST_SUITE_P(All, EveryTestSceneTest,
                         testing::Values("Sample", "ServicesTest", "DeviceTest", "GunRange", "WidgetTest",
                                         "DormantTest", "GizmoTest", "GalleryVehicles"),
                         [](const auto& scene) { return scene.param; });

TEST_F(TestSceneTest, TheRangesGunKillsWhatItPointsAtOnceItsButtonIsHeld) {
    Open("GunRange");
    const Ref ahead = World::Find<Soldiers::SoldierBase>();
    game.Wait(1);
    // The soldier has to outlive this second, or its death below would not show that the button
    // did it.
    EXPECT_FALSE(ahead->IsDead());
    ASSERT_PLAYS(game.Down(1, "Fire"));
    ASSERT_PLAYS(game.WaitUntil([&] { return ahead->IsDead(); }, 2));
}

TEST_F(TestSceneTest, CoinsAndTextsComeAndGoAndPayNothing) {
    Open("WidgetTest");
    const int gold = Gold();
    for (const char* button : {"Drop coins", "Hop coins", "Pop up"}) Press(button);
    EXPECT_EQ(HowMany<Props::CoinDrop>(), 3);
    EXPECT_EQ(HowMany<Props::Coin3D>(), 7);
    EXPECT_TRUE(game.Shows("Well done!"));

    game.Wait(8);
    // Neither count can be negative, so a sum of 0 means that both kinds are gone.
    EXPECT_EQ(HowMany<Props::CoinDrop>() + HowMany<Props::Coin3D>(), 0);
    EXPECT_FALSE(game.Shows("Well done!"));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(TestSceneTest, AddedUnitsHaveMarkersUntilTheyDie) {
    Open("WidgetTest");
    for (const char* button : {"Add soldier", "Add truck"}) Press(button);
    // Markers may take up to 2 seconds to appear, but after the kill they have to be gone at once,
    // with no wait before the check.
    ASSERT_PLAYS(game.WaitUntil([] { return HowMany<UI::TroopLocationIndicator>() >= 2; }, 2));
    Press("Kill all");
    EXPECT_EQ(HowMany<UI::TroopLocationIndicator>(), 0);
}

TEST_F(TestSceneTest, EachDormantScreenShowsAndIsTappedAwayAgainAndAgain) {
    struct Case {
        const char* opener;
        const char* text;
        const char* closer;
    };
    constexpr Case kCases[] = {
        {"Weapon", "HOLD TO FIRE", "CloseWeaponTutorial"},
        {"Aim", "DRAG TO AIM", "CloseAimTutorial"},
        {"Zoom", "PINCH TO ZOOM", "CloseZoomTutorial"},
        {"Lock", "TAP AN ENEMY", "Enemy"},
        {"Trial", "TRY IT OUT", "TrialTry"},
        {"Offline", "Waiting for a connection", "Reconnect"},
    };
    Open("DormantTest");
    // The second round finds screens that open only once or leave something behind when closed.
    // The closer is not always a button of the screen itself: the Lock hint goes away when the
    // enemy is tapped.
    for (int round = 0; round < 2; ++round) {
        for (const Case& screen : kCases) {
            SCOPED_TRACE(screen.opener);
            Press(screen.opener);
            ASSERT_PLAYS(game.WaitForText(screen.text, 11));
            game.Wait(2);
            Press(screen.closer);
            EXPECT_FALSE(game.Shows(screen.text));
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
    Press("Feedback");
    EXPECT_TRUE(game.Shows("Perfect Shot!"));
}

TEST_F(TestSceneTest, TheGizmosCommandDrawsForAllObjectsOrForTheSelectedOne) {
    Open("GizmoTest");
    // Runs the command and counts the triangles in a newly built draw list, so the effect of the
    // gizmos is measured without drawing a picture.
    const auto trianglesAfter = [this](const std::string& which) {
        EXPECT_TRUE(Playtest::RunCommand(game, "gizmos " + which)) << game.Failure();
        return BuildDrawList().Stats().triangles;
    };
    const auto none = trianglesAfter("off");
    const auto unselected = trianglesAfter("on");
    const auto all = trianglesAfter("all");
    EXPECT_GT(unselected, none);
    for (const char* object : {"Cube", "Sphere", "Zombie", "RedRobot", "Barricade"}) {
        // A named object must add triangles to those of plain "on" but stay below "all". The
        // counts therefore rise from off to on to one object to all, and the last "off" has to
        // return to the first count exactly.
        EXPECT_THAT(trianglesAfter(object), testing::AllOf(testing::Gt(unselected), testing::Lt(all))) << object;
    }
    EXPECT_EQ(trianglesAfter("off"), none);
    EXPECT_FALSE(Playtest::RunCommand(game, "gizmos Nobody"));
}

TEST_F(TestSceneTest, TheStageHelpersAnswerTheirButtons) {
    Open("GizmoTest");
    const Object& rider = *World::FindObject("Rider");
    // Presses first and reads the position afterwards, so that only movement in the following 0.2
    // seconds counts, not a jump made by the press itself.
    const auto movesAfter = [&](std::string_view button) {
        Press(button);
        const Vec3 before = rider.Position();
        game.Wait(0.2f);
        return rider.Position() != before;
    };
    EXPECT_TRUE(movesAfter("Move"));
    EXPECT_FALSE(movesAfter("Hold"));
    EXPECT_TRUE(movesAfter("Continue"));
    EXPECT_FALSE(movesAfter("Stop"));

    // The second Combine runs after Destroy and must not leave an object of that name in the
    // world.
    for (const char* button : {"Combine", "Destroy", "Combine"}) Press(button);
    EXPECT_EQ(World::FindObject("Barrels"), nullptr);
}

TEST_F(TestSceneTest, ASimulatedVideoPaysWithoutTheAdNetwork) {
    // Switched on before the scene opens, so the reward below has to arrive while the service is
    // set to have no fill.
    ASSERT_PLAYS(game.Service("noFill", "on"));
    Open("ServicesTest");
    Press("TestSimulated");
    ASSERT_PLAYS(game.WaitForText("Reward: True", 1));
    EXPECT_TRUE(game.Logged("Placement StoreCoins, AlwaysSucceed"));
}

}  // namespace
