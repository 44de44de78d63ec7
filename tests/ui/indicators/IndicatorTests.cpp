/*
 * Checks the markers that tie units in the world to places on the screen: the arrow to enemies out
 * of view, the lock on a chosen target and the troop locator. A camera with a known position and
 * direction lets the tests put units at chosen points and compute where the markers belong. Unit
 * events then add, pass on and remove the markers, and a frame has to pass after a unit is moved
 * before its marker is read.
 */
#include "content/screens/Widgets.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/ScreenReader.h"
#include "player/rig/EnemyCamera.h"
#include "support/DisplayTest.h"
#include "ui/indicators/EnemyIndicatorHandler.h"
#include "ui/indicators/TargetLockIndicator.h"
#include "ui/screens/UIManager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

using UI::OffCamEnemyIndicator::OffCamIndicator;

class IndicatorTest : public DisplayTest {
protected:
    void SetUp() override { OpenBattle(); }

    // A member initializer runs before SetUp, so the camera exists by the time the battle opens.
    Camera& camera = World::CreateObject("Camera").Add<Camera>();  // at the origin, looking along z
};

TEST_F(IndicatorTest, TheArrowStandsAtTheEdgeTowardsAUnitOutOfView) {
    auto& unit = Dummy("RedRegular");
    UIEvents::SpawnIndicator({unit});
    const Object& arrow = Find<OffCamIndicator>().Owner();
    // Arrows keep to x between 100 and 980 and turn towards their unit. One straight behind has no
    // direction on the screen, so it is expected in the upper right, pointing up.
    const struct {
        Vec3 unit;
        Vec2 arrow;
        Vec3 pointing;
    } cases[] = {
        {{50, 0, 10}, {980, 965.4f}, kRight},
        {{0, 50, 10}, {549.6f, 1530}, kUp},
        {{-50, -50, 10}, {100, 663}, {-1, -1, 0}},  // above the fire buttons and their round counters
        {{0, 0, -10}, {980, 1500}, kUp},            // straight behind
    };
    for (const auto& [place, expected, pointing] : cases) {
        unit.Owner().SetPosition(place);
        game.Frame();
        EXPECT_LT(Distance(Vec2(arrow.Position()), expected), 0.5f) << arrow.Position().x << ", " << arrow.Position().y;
        EXPECT_LT(Angle(arrow.Up(), pointing), 0.1f);
        // The arrow turns but the mark inside it stays upright.
        EXPECT_LT(Angle(Find<OffCamIndicator>().exclamationMark->Up(), kUp), 0.1f);
        EXPECT_TRUE(arrow.GetInChildren<Image>());
    }
    unit.Owner().SetPosition({0, 0, 10});
    game.Frame();
    EXPECT_FALSE(arrow.GetInChildren<Image>() || game.CanReach("EnemyIndicator"));
}

TEST_F(IndicatorTest, AllTheWayRoundTheArrowCanBeTappedAndCoversNoControl) {
    // Level 4 also has the zoom controls, which DisplayTests.cpp expects from level 3 on, so the
    // arrow has more to avoid.
    OpenBattle(4);
    auto& unit = Dummy("RedRegular");
    UIEvents::SpawnIndicator({unit});
    for (const float height : {16.0f, 21.0f}) {
        Screen::Fit({9, height});
        Screen::SetInsets(120, 48);
        // In view of the camera the unit has no arrow, so the count taken next holds the other
        // controls alone.
        unit.Owner().SetPosition({0, 0, 10});
        game.Wait(0.1f);
        const std::size_t otherControls = ReachableControls().size();
        for (int degrees = 0; degrees < 360; degrees += 5) {
            // Turning about the view axis keeps the unit at depth 10 while it circles the screen
            // in 72 steps of 5 degrees.
            unit.Owner().SetPosition(AngleAxis(static_cast<float>(degrees), kForward) * Vec3(50, 0, 10));
            game.Frame();
            // One more than before means that the arrow can be tapped and hides nothing: a covered
            // control would drop out of the count.
            EXPECT_EQ(ReachableControls().size(), otherControls + 1) << degrees;
            // The arrow stays above the bottom inset of 48 and the banner on top of it.
            EXPECT_GT(Find<OffCamIndicator>().Owner().Position().y, 48 + Content::Widgets::kBannerHeight) << degrees;
        }
    }
}

TEST_F(IndicatorTest, AnIndicatorFollowsItsGroupToTheLastUnit) {
    const int& eliminations = Count(BattleEvents::onEnemyGroupEliminated);
    std::vector<Soldiers::SoldierBase*> tapped;
    Hear(UIEvents::onTapIndicator, [&](Soldiers::SoldierBase* unit) { tapped.push_back(unit); });
    auto& first = Dummy("RedRegular", {50, 0, 10});
    auto& second = Dummy("RedRegular", {50, 10, 10});
    UIEvents::SpawnIndicator({first, second});
    auto& indicator = Find<OffCamIndicator>();

    // This unit belongs to no group, so its removal may not affect the indicator.
    UIEvents::DisableIndicator(Dummy("RedRegular"));
    // The group lives on in its second unit, and the tap must report that one.
    UIEvents::DisableIndicator(first);
    ASSERT_PLAYS(game.TapWhenReachable("EnemyIndicator", 1));
    EXPECT_EQ(eliminations, 0);

    UIEvents::DisableIndicator(second);
    // A second removal and a tap on the finished indicator must raise nothing more, so the
    // elimination is counted once and the tap list keeps one entry.
    UIEvents::DisableIndicator(second);
    indicator.TapIndicator();
    EXPECT_THAT(tapped, testing::ElementsAre(&second));
    EXPECT_EQ(eliminations, 1);
}

TEST_F(IndicatorTest, OnlyActiveGroupsWithEnemiesInThemGetAnIndicatorAndACamera) {
    Assemble("Groups", [](Object& root) {
        root.Add<UI::OffCamEnemyIndicator::DefenseSoldierGroup>();
        root.AddChild("Empty").AddChild("Sandbags");
        // Only the RedRegular group qualifies: the first has no soldiers, the blue one no enemy,
        // and the RedSniper group is switched off below. The units are inactive themselves, which
        // doesn't rule their group out.
        for (const char* unit : {"BlueRegular", "RedRegular", "RedSniper"}) {
            Instantiate(Templates::Get(unit), &root.AddChild(unit)).SetActive(false);
        }
        root.Children().back()->SetActive(false);
    });
    game.Frame();
    EXPECT_EQ(World::FindAll<OffCamIndicator>(true).size(), 1U);
    EXPECT_EQ(World::FindAll<Player::EnemyCamera>(true).size(), 1U);

    LevelEvents::LevelFailed();
    EXPECT_FALSE(World::Find<OffCamIndicator>());
}

TEST_F(IndicatorTest, TheLockMarkerSitsOnItsUnitUntilThatDiesOrIsLetGo) {
    const auto& marker = Find<UI::TargetLockIndicator>();
    const Image& image = *marker.Owner().Get<Image>();
    // The zombie stands half a unit below the view axis, yet the marker is expected at the screen
    // centre, so it sits 0.5 above the unit's origin.
    auto& zombie = Dummy("Zombie", {0, -0.5f, 10});
    auto& tank = Dummy("Tank", {0, 0, 20});
    // Tapping nothing is a legal event and leaves the marker off.
    UIEvents::TapEnemy(nullptr);
    EXPECT_FALSE(image.Enabled());

    UIEvents::TapEnemy(&zombie);
    game.Frame();
    EXPECT_LT(Distance(Vec2(marker.Owner().Position()), Screen::Center()), 0.1f);
    EXPECT_EQ(Vec2(marker.Owner().LocalScale()), marker.soldierScale);
    UIEvents::onDisableTargetLockIndicator.Raise();
    EXPECT_FALSE(image.Enabled());

    UIEvents::TapIndicator(&tank);
    // The zombie is no longer the target, so its death must not release the lock on the tank.
    BattleEvents::OnSoldierDie(zombie);
    EXPECT_EQ(Vec2(marker.Owner().LocalScale()), marker.vehicleScale);
    EXPECT_TRUE(image.Enabled());
    BattleEvents::OnSoldierDie(tank);
    EXPECT_FALSE(image.Enabled());
}

TEST_F(IndicatorTest, TheTroopLocatorKeepsOneMarkerForEachUnitOnceItIsOn) {
    auto& manager = Find<UI::UIManager>();
    const auto markers = [&] {
        std::vector<std::string> names;
        // Only active markers count, so one that is kept but switched off is taken as gone.
        for (const Object* marker : manager.troopLocator->Owner().Children()) {
            if (marker->ActiveSelf()) names.push_back(marker->name);
        }
        return names;
    };
    auto& ally = Dummy("BlueRegular");
    // Spawned before the locator is on, so it gets no marker, then or later.
    BattleEvents::OnSoldierSpawn(Dummy("RedRegular"));
    manager.EnableTroopLocator();
    // The ally is announced twice but has one marker; the truck gets the wide one.
    for (auto* unit : {&ally, &ally, &Dummy("Truck")}) BattleEvents::OnSoldierSpawn(*unit);
    EXPECT_THAT(markers(), testing::ElementsAre("TroopMarker", "WideTroopMarker"));
    BattleEvents::OnSoldierDie(ally);
    EXPECT_THAT(markers(), testing::ElementsAre("WideTroopMarker"));
}

}  // namespace
}  // namespace Testing
