/*
 * Tries small scene tools one by one: popups, path movers, spinners, tweens, formations,
 * shuffling, labels and mesh combining. Most tests work on the one object that the fixture makes;
 * where there is motion they start it, let time pass with Wait and measure where the object has
 * come to.
 */
#include <map>

#include "core/utilities/Formation.h"
#include "core/utilities/MeshCombiner.h"
#include "core/utilities/Popup.h"
#include "core/utilities/ShuffleList.h"
#include "core/utilities/SimplePath.h"
#include "core/utilities/Spinner.h"
#include "core/utilities/TextUnderlay.h"
#include "core/utilities/TextUtility.h"
#include "core/utilities/TweenUtility.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Utilities {
namespace {

using namespace Engine;
using Testing::IsNear;

class StageUtilityTest : public Testing::EngineTest {
protected:
    Object& object = World::CreateObject("Subject");
};

TEST_F(StageUtilityTest, APopupGrowsToItsBuiltSizeWhilePausedAndTheLastRequestWins) {
    // Set before the popup is added, since this is the size that it has to grow back to.
    object.SetLocalScale(kOne * 2.0f);
    auto& popup = object.Add<UI::Popup>();
    popup.ignoreTimeScale = true;
    Time::SetScale(0);

    // The Show that follows takes the place of this Hide, whose callback must then not run.
    popup.Hide([] { FAIL(); });
    popup.Show();
    EXPECT_EQ(object.LocalScale(), kZero);
    Wait(1);
    EXPECT_EQ(object.LocalScale(), kOne * 2.0f);

    bool hidden = false;
    popup.Hide([&] { hidden = true; });
    Wait(1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(object.LocalScale(), kZero);
}

TEST_F(StageUtilityTest, APathMoverWarnsWithoutAPathAndRestartsFromWhereItStands) {
    auto& mover = object.Add<Stage::SimplePathObjectMover>();
    EXPECT_TRUE(Logged("No Path Detected"));

    Object& path = World::CreateObject("Path");
    path.Add<PointPath>().points = {{8, 0, 0}};
    mover.simplePath = path.Add<Stage::SimplePath>();
    mover.setup = {1, Ease::Linear};
    mover.Move();
    Wait(0.5f);
    mover.Pause();
    Wait(1);
    // 8 units in one second make 4 after half of it, and the pause holds the object there.
    EXPECT_THAT(object.Position(), IsNear(Vec3(4, 0, 0), 0.01f));

    // Enabling starts a new move of full length from 4 to 8, so half a second covers 2 units; the
    // old move, resumed, would have reached 8.
    mover.SetEnabled(false);
    mover.SetEnabled(true);
    Wait(0.5f);
    EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 0), 0.01f));
}

TEST_F(StageUtilityTest, ASpinnerTurnsAboutItsOwnAxisUntilStopped) {
    object.SetLocalEulerAngles({0, 90, 0});
    auto& spinner = object.Add<Helpers::Spinner>();
    spinner.axis = Helpers::Spinner::Axis::X;
    Wait(2.25f);
    spinner.StopSpin();
    Wait(0.3f);
    // The object faces along the world's X, so a turn about its own X tips it sideways: a quarter
    // turn, beyond any whole ones, brings its up to the right.
    EXPECT_THAT(object.Up(), IsNear(kRight, 0.01f));
}

TEST_F(StageUtilityTest, TweenShortcutsPassOnTheirOptions) {
    int completed = 0;
    const Tween::TweenCallbacks callbacks{.onComplete = [&] { ++completed; }};
    object.SetLocalPosition(kUp);
    // Relative, so it ends at twice kUp, where an absolute move would stay put. The rotation adds
    // up over its loops, 3 * 30 = 90 degrees in 0.6 seconds, and completes once, not once a loop.
    Tween::TweenUtility::LocalMove(object, kUp, 1, true, callbacks);
    Tween::TweenUtility::LocalRotate(object, {0, 30, 0}, 0.2f, RotateMode::Beyond360, true, 3, LoopType::Incremental,
                                     callbacks);
    Wait(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(object.LocalPosition(), kUp * 2.0f);
    EXPECT_THAT(object.Forward(), IsNear(kRight, 0.01f));
}

TEST_F(StageUtilityTest, HexFormationWalksEachRingFromTheEast) {
    const float h = std::sqrt(3.0f) / 2;
    const Vec3 inner[] = {kZero, {1, 0, 0}, {0.5f, 0, h}, {-0.5f, 0, h}, {-1, 0, 0}, {-0.5f, 0, -h}, {0.5f, 0, -h}};
    const auto points = Helpers::Formation::HexFormationPositions(kZero, 3, 1);
    // The centre counts as the first of the three rings: 1 + 6 + 12 = 19 points. The last one lies
    // a step before (2, 0, 0), where the outer ring begins.
    ASSERT_EQ(points.size(), 19u);
    for (std::size_t i = 0; i < std::size(inner); ++i) EXPECT_THAT(points[i], IsNear(inner[i], 1e-4f));
    EXPECT_THAT(points.back(), IsNear(Vec3(1.5f, 0, -h), 1e-4f));
    EXPECT_TRUE(Helpers::Formation::HexFormationPositions(kOne, 0, 1).empty());
}

TEST_F(StageUtilityTest, ShufflingFavoursNoOrder) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 60'000; ++i) {
        std::vector<int> list{1, 2, 3};
        Helpers::ShuffleList::Shuffle(list);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 60,000 shuffles. The standard deviation of a count is about 91, so a margin
    // of 500 is hardly ever missed by chance.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 10'000, 500);
}

TEST_F(StageUtilityTest, TextIsTaggedAndMirrored) {
    EXPECT_EQ(TextUtility::AnimatedText(TextUtility::Effect::None, "x"), "x");
    EXPECT_EQ(TextUtility::AnimatedText(TextUtility::Effect::Rainb, "x"), "<rainb>x</rainb>");

    auto& label = object.Add<Label>();
    auto& shadow = object.AddChild("Shadow").Add<Label>();
    object.Add<UI::TextUnderlay>().SetText("50%");
    EXPECT_EQ(label.text, "50%");
    EXPECT_EQ(shadow.text, "50%");
}

TEST_F(StageUtilityTest, CombinedMeshesStayWhereTheyWere) {
    const auto triangle = std::make_shared<Mesh>(Mesh{{{kZero, kUp}, {kForward, kUp}, {kRight, kUp}}, {0, 1, 2}});
    object.SetPosition({10, 0, 0});
    auto& whole = object.Add<MeshRenderer>();
    whole.mesh = triangle;
    Object& piece = object.AddChild("Piece", kUp);
    piece.Add<MeshRenderer>().mesh = triangle;

    object.Add<MeshCombiner>().Combine();
    // The piece's indices are moved on by the three vertices that come before its own.
    EXPECT_THAT(whole.mesh->indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    // Vertex 5 is the piece's corner (1, 0, 0), one up within a parent that stands at x = 10.
    EXPECT_THAT(object.TransformPoint(whole.mesh->vertices[5].position), IsNear(Vec3(11, 1, 0), 1e-4f));
    EXPECT_TRUE(object.ActiveSelf());
    // The piece is switched off, as it would otherwise be drawn twice; the object holding the
    // result stays on.
    EXPECT_FALSE(piece.ActiveSelf());
}

}  // namespace
}  // namespace Utilities
