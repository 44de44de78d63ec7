/*
 * Builds a test field with debug markers, a box that rides along a path, and a ring of barrels
 * that can be merged or destroyed. The markers only need to be seen, while the path and the
 * barrels each get a row of buttons on the shared screen. Those rows have different numbers, 0 and
 * 1, to keep them apart.
 */
#include "content/models/Props.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "core/debug/GizmoMarkers.h"
#include "core/utilities/Formation.h"
#include "core/utilities/MeshCombiner.h"
#include "core/utilities/ObjectHelpers.h"
#include "core/utilities/SimplePath.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using Utilities::Stage::SimplePathObjectMover;

namespace {

void AddGizmoMarkers(Object& scene) {
    using namespace Utilities::Debug;
    // The markers' own positions count from this parent, so the cube at (-6, 0, 0) ends up at (-6,
    // 1, -6).
    Object& markers = scene.AddChild("Markers", {0, 1, -6});
    markers.AddChild("Cube", {-6, 0, 0}).Add<GizmoCube>().color = kOrange;
    markers.AddChild("Sphere", {-2, 0, 0}).Add<GizmoSphere>().color = kPurple;
    markers.AddChild("WireCube", {2, 0, 0}).Add<GizmoWireCube>();
    markers.AddChild("WireSphere", {6, 0, 0}).Add<GizmoWireSphere>();
}

// A box that goes once round a path, each point of which has a marker.
void AddPathRider(Object& scene, Object& screen) {
    Object& track = scene.AddChild("Track");
    auto& path = track.Add<PointPath>();
    path.points = {{-7, 0, 3}, {0, 0, 8.5f}, {7, 0, 3}, {0, 0, -2}};
    for (const Vec3 point : path.points) track.AddChild("Point", point).Add<Utilities::Debug::GizmoWireCube>();

    // Starting on the last point makes the trip a closed round: the first leg leads to the first
    // point, and the ride ends where it began.
    Object& rider = scene.AddChild("Rider", path.points.back());
    AddPart(rider, Models::AirDropBox());
    auto& mover = rider.Add<SimplePathObjectMover>();
    mover.simplePath = track.Add<Utilities::Stage::SimplePath>();
    // Keeps the box still until Move is pressed.
    mover.moveOnEnable = false;
    mover.setup = {6, Ease::Linear};
    AddActionRow(screen, 1, kBlue,
                 {{"Move", [&mover] { mover.DebugMove(); }},
                  {"Hold", [&mover] { mover.DebugPause(); }},
                  {"Continue", [&mover] { mover.DebugContinue(); }},
                  {"Stop", [&mover] { mover.DebugStop(); }}});
}

// Barrels to merge into one mesh, or to do away with. The middle one is gone from the first frame on.
void AddBarrelRing(Object& scene, Object& screen) {
    Object& ring = scene.AddChild("Barrels", {0, 0, 3});
    ring.Add<Utilities::Stage::PlatformCreator>();
    ring.Add<MeshRenderer>();
    for (const Vec3 place : Utilities::Helpers::Formation::HexFormationPositions(kZero, 2, 2)) {
        AddPart(ring, Models::ExplosiveBarrel().whole.At(place));
    }
    // The first child has to be the middle barrel, so this relies on the formation listing its
    // centre first and on nothing being added to the ring before the barrels.
    ring.Children().front()->Add<Utilities::ObjectDisabler>();

    // The component is added now, when the lambda is made, and not when the button is pressed. The
    // buttons belong to the screen and can outlast the ring, so each press first tests whether the
    // component is still there.
    const auto combine = [combiner = Ref(ring.Add<Utilities::MeshCombiner>())] {
        if (combiner) combiner->Combine();
    };
    const auto destroy = [destroyer = Ref(ring.Add<Utilities::ObjectDestroyer>())] {
        if (destroyer) destroyer->Destroy();
    };
    AddActionRow(screen, 0, kPurple, {{"Combine", combine}, {"Destroy", destroy}});
}

}  // namespace

void BuildGizmoTest(Object& scene) {
    AddTestField(scene, 22);
    Stand(scene, "Zombie", {-7, 13});
    Stand(scene, "Props/Barricade", {0, 14}).name = "Barricade";
    Stand(scene, "RedRobot", {7, 13});
    AddGizmoMarkers(scene);

    Object& screen = AddTestScreen(scene, "GIZMOS");
    AddPathRider(scene, screen);
    AddBarrelRing(scene, screen);
}

}  // namespace Content
