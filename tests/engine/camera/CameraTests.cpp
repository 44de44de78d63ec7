/*
 * One test sends a point from the world to the screen and back by each route the camera offers;
 * the other lets a CameraBrain move the same camera between virtual ones. Offer places each
 * virtual camera at its own x, so the eye's x tells which view is in force or how far a blend has
 * come.
 */
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class CameraTest : public Testing::EngineTest {
protected:
    static VirtualCamera& Offer(float x, int priority, float fieldOfView) {
        auto& offered = World::SpawnRoot().AddChild("view", {x, 0, 0}).Add<VirtualCamera>();
        offered.priority = priority;
        offered.fieldOfView = fieldOfView;
        return offered;
    }

    // The eye must be declared before the camera, whose initialiser adds to it.
    Object& eye = World::CreateObject("eye");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    Screen::Fit({9, 21});
    eye.SetPosition({3, 40, -50});
    eye.SetEulerAngles({40, 20, 0});
    const Vec3 point{30, 1, 5};

    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, Screen::Center().x);
    EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point, 1e-3f));

    const Ray ray = camera.ScreenPointToRay(onScreen);
    // The ray need not start at the eye, so the distance is measured from its own origin.
    EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 1e-3f));

    const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and multiplying by the centre turns
    // that into pixels, with 0 landing on the centre.
    EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) * Screen::Center(), IsNear(Vec2(onScreen), 0.1f));
    // A point behind the eye is told by its negative depth.
    EXPECT_LT(camera.WorldToScreenPoint(eye.Position() - eye.Forward()).z, 0);
}

TEST_F(CameraTest, TheBrainBlendsToTheHighestPriorityAndNeverJumps) {
    eye.Add<CameraBrain>().defaultBlend = {BlendStyle::EaseInOut, 1};
    Offer(10, 7, 60);
    VirtualCamera& rival = Offer(20, 5, 30);
    Frames();
    EXPECT_EQ(eye.Position().x, 10) << "the first view is a cut";

    // Priority 10 now beats 7. Halfway through the 1 s blend the easing is at its midpoint: x
    // between 10 and 20 is 15, the field of view between 60 and 30 is 45.
    rival.priority = 10;
    Wait(0.5f);
    EXPECT_NEAR(eye.Position().x, 15, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 45, 0.01f);

    // Losing the target in mid-blend must start a new blend from where the eye is, near 15, not
    // from either view.
    rival.Owner().Destroy();
    Frames(2);
    EXPECT_NEAR(eye.Position().x, 15, 0.3f);
    Wait(1);
    EXPECT_EQ(eye.Position().x, 10);
}

}  // namespace
}  // namespace Engine
