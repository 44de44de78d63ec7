/*
 * Runs small helper components in a bare world and checks what they do once frames pass: volume
 * handed to the audio, an object turned off, a splash in water, markers in the draw list. Each
 * test builds its own objects and then reads the outcome from them.
 */
#include "core/debug/GizmoMarkers.h"
#include "core/level/Placeholders.h"
#include "core/utilities/AudioVolumeOverride.h"
#include "core/utilities/ObjectHelpers.h"
#include "core/utilities/WaterCollision.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Utilities;

using SceneHelperTest = Testing::EngineTest;

TEST_F(SceneHelperTest, FirstFrameHelpersActOnceTheSceneRuns) {
    auto& audio = World::CreateObject("Sound").Add<AudioManager>();
    Object& quiet = World::CreateObject("Quiet");
    quiet.Add<AudioVolumeOverride>().volume = 0.25f;
    quiet.Add<Managers::Level::Controllers::LevelProgressController>();
    quiet.Add<ObjectDisabler>();
    // Still active here: the disabler acts during the frames, and the volume on the same object
    // has to get through as well.
    EXPECT_TRUE(quiet.ActiveSelf());
    Frames();
    EXPECT_FALSE(quiet.ActiveSelf());
    EXPECT_EQ(audio.MasterVolume(), 0.25f);
    EXPECT_EQ(audio.PlaylistVolume(), 0.25f);
}

TEST_F(SceneHelperTest, ASplashAppearsWhereTheIntruderIsNearestTheWatersMiddle) {
    Object& pond = World::CreateObject("Pond");
    pond.Add<BoxCollider>(Vec3(20, 2, 20)).SetTrigger(true);
    pond.Add<Water::WaterCollision>().splashPrefab = Template("Splash", [](Object&) {});
    Object& stone = World::CreateObject("Stone");
    stone.SetPosition({5, 0, 0});
    stone.Add<SphereCollider>(1.0f).SetTrigger(true);
    Frames(3);
    ASSERT_EQ(pond.Children().size(), 1U);
    // The stone's centre is 5 from the pond's and its radius is 1, so its nearest point lies at 5
    // - 1 = 4.
    EXPECT_THAT(pond.Children()[0]->Position(), Testing::IsNear(Vec3(4, 0, 0), 0.001f));
}

TEST_F(SceneHelperTest, OnlyTheWireCubeMarkerShowsWhileItIsNotSelected) {
    World::CreateObject("Camera").Add<Camera>().Owner().SetPosition({0, 0, -10});
    Gizmos::Show(true);
    const auto triangles = [] { return BuildDrawList().Stats().triangles; };
    const auto bare = triangles();

    Object& marked = World::CreateObject("Marked");
    marked.Add<Debug::GizmoCube>();
    marked.Add<Debug::GizmoSphere>();
    // These two add no triangles while unselected; selecting the object later has to bring more
    // than the wire cube alone.
    EXPECT_EQ(triangles(), bare);
    marked.Add<Debug::GizmoWireCube>();
    const auto unselected = triangles();
    EXPECT_GT(unselected, bare);
    Gizmos::Select(&marked);
    EXPECT_GT(triangles(), unselected);
}

}  // namespace
