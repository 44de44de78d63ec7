/*
 * Checks positions and directions on an open lane and a closed curve against values known from
 * their geometry. Both are addressed by a fraction of length, so expected points follow from
 * adding up segments.
 */
#include "engine/spline/SplinePositioner.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Splines = EngineTest;

TEST_F(Splines, APositionerStandsAtAFractionOfTheLengthAndLooksAlong) {
    Spline& spline = World::CreateObject("Lane").Add<Spline>();
    spline.Owner().SetPosition({100, 0, 0});
    spline.SetPoints({kZero, {0, 0, 2}, {8, 0, 2}}, Spline::Type::Linear);
    SplinePositioner& positioner = World::CreateObject("Mine").Add<SplinePositioner>();
    positioner.Owner().SetActive(false);
    positioner.SetSpline(spline);

    // The lane is 2 + 8 = 10 long, so half is 5: 2 along z, then 3 along x, plus the spline
    // owner's offset of 100. The positioner's inactive owner is moved all the same.
    positioner.SetPercent(0.5f);
    EXPECT_THAT(positioner.Owner().Position(), IsNear(Vec3(103, 0, 2), 1e-4f));
    EXPECT_THAT(positioner.Owner().Forward(), IsNear(kRight, 1e-4f));
    // A fraction above 1 is held at the end of the lane.
    positioner.SetPercent(7);
    EXPECT_THAT(positioner.Owner().Position(), IsNear(spline.PointPosition(2), 1e-4f));

    positioner.SetEnabled(false);
    positioner.SetPercent(0);
    EXPECT_THAT(positioner.Owner().Position(), IsNear(spline.PointPosition(2), 1e-4f));
}

TEST_F(Splines, AClosedCurvePassesItsPointsAtAnEvenPace) {
    Spline& spline = World::CreateObject("Orbit").Add<Spline>();
    spline.SetPoints({{10, 0, 0}, {0, 0, 30}, {-10, 0, 0}, {0, 0, -30}}, Spline::Type::CatmullRom, true);
    // The four segments mirror one another, so quarters of the length fall on the points, and i =
    // 4 comes back to the first.
    for (int i = 0; i <= 4; ++i)
        EXPECT_THAT(spline.Evaluate(i / 4.0f).position, IsNear(spline.PointPosition(i % 4), 0.01f));
    for (int i = 0; i < 100; ++i) {
        const Vec3 step = spline.Evaluate((i + 1) / 100.0f).position - spline.Evaluate(i / 100.0f).position;
        EXPECT_NEAR(Length(step), spline.Length() / 100, 0.05f);
        EXPECT_LT(Angle(step, spline.Evaluate((i + 0.5f) / 100).forward), 3);
    }
}

}  // namespace
}  // namespace Testing
