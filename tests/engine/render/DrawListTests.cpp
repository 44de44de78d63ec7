/*
 * Builds scenes of renderers, lights and gizmos, and checks what BuildDrawList makes of them: how
 * many copies land in each pass, and how many draw calls and triangles they cost. The fixture
 * supplies the camera and sun that the list needs, Put adds a renderer, and Copies and Cost build
 * the list anew at each call. A change to the scene therefore shows in the next expectation, while
 * a destroyed object first needs a frame to go.
 */
#include "engine/camera/Camera.h"
#include "engine/mesh/Kit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// A camera that looks straight down on the origin, and a sun that shines from -x at 45 degrees.
class DrawListTest : public Testing::EngineTest {
protected:
    DrawListTest() {
        Object& eye = World::CreateObject("Eye");
        eye.SetPosition({0, 50, 0});
        eye.SetEulerAngles({90, 0, 0});
        eye.Add<Camera>();
        Assemble("Sun", [this](Object& object) {
            // Turned by 90 degrees the light faces +x, and the 45 tips it downwards, so shadows
            // fall towards +x.
            object.SetEulerAngles({45, 90, 0});
            sun = object.Add<Light>();
            sun->type = LightType::Directional;
        });
    }

    static MeshRenderer& Put(const SharedMesh& mesh, Vec3 position = kZero) {
        auto& renderer = World::SpawnRoot().AddChild("Thing", position).Add<MeshRenderer>();
        renderer.mesh = mesh;
        return renderer;
    }

    static std::size_t Copies(Pass pass) {
        std::size_t count = 0;
        // Counts instances and not batches, since one batch can hold many copies of a mesh.
        for (const MeshBatch& batch : BuildDrawList().Batches(pass)) count += batch.instances.size();
        return count;
    }

    static DrawStats Cost() {
        const DrawStats all = BuildDrawList().Stats();
        // Takes off the fixed cost of presenting the picture, so that an empty scene costs nothing
        // and the tests count only their own things.
        return {all.drawCalls - DrawList::kPresenting.drawCalls, all.triangles - DrawList::kPresenting.triangles};
    }

    // Each call makes a mesh of its own. Two limbs look alike but are not shared, which the
    // batching tests rely on.
    static SharedMesh NewLimb() { return Kit::BevelBox({0.4f, 0.8f, 0.4f}, 0.05f, kWhite).ToMesh(); }

    Ref<Light> sun;
};

TEST_F(DrawListTest, ACrowdOfOneKindCostsACallALimbHoweverEachIsPainted) {
    for (int limb = 0; limb < 6; ++limb) {
        const SharedMesh mesh = NewLimb();
        for (int figure = 0; figure < 300; ++figure) {
            // Gives each figure its own overlay strength, which must travel with the copy and not
            // split the batch.
            Put(mesh, Vec3(figure % 10, 0, figure / 20)).material.overlay.a = static_cast<float>(figure) / 300;
        }
    }
    const DrawStats stats = Cost();
    // Six calls draw the six limb meshes and one draws all the shadows. Of the 56 triangles a
    // copy, 44 are the bevelled limb and 12 the plain box that stands in for it in the shadow
    // pass.
    EXPECT_EQ(stats.drawCalls, 6 + 1);
    EXPECT_EQ(stats.triangles, 300 * 6 * (44 + 12)) << "small things throw the shadows of boxes";
}

TEST_F(DrawListTest, ManyDifferentSmallMeshesShareOneCall) {
    // Shadows are off, so the one call that remains is the solid one for all 200 meshes.
    for (int kind = 0; kind < 200; ++kind) Put(NewLimb()).castShadows = false;
    EXPECT_EQ(Cost().drawCalls, 1);
}

TEST_F(DrawListTest, WhatIsOutOfViewIsLeftOutUnlessItsShadowFallsInView) {
    const SharedMesh tower = Kit::Box({2, 20, 2}, kWhite).ToMesh();
    // Both towers stand outside the view. The sun is on the -x side, so the left one throws its
    // shadow into view and the right one throws it away.
    Put(tower, {-25, 0, 0});
    Put(tower, {25, 0, 0});
    EXPECT_EQ(Copies(Pass::Solid), 0u);
    EXPECT_EQ(Copies(Pass::Shadow), 1u);
    sun->SetEnabled(false);
    EXPECT_EQ(Copies(Pass::Shadow), 0u);
}

TEST_F(DrawListTest, RenderersComeAndGoWithoutDisturbingTheOthers) {
    const std::vector meshes{NewLimb(), NewLimb(), NewLimb(), NewLimb()};
    MeshRenderer& hidden = Put(meshes[0]);
    MeshRenderer& fading = Put(meshes[1]);
    MeshRenderer& destroyed = Put(meshes[2]);
    Put(meshes[3]);
    EXPECT_EQ(Copies(Pass::Solid), 4u);

    hidden.SetEnabled(false);
    // An alpha between 0 and 1 moves the renderer from the solid pass to the fading one. At 0,
    // further down, it is in neither.
    fading.material.color.a = 0.3f;
    destroyed.Owner().Destroy();
    Frames();
    EXPECT_EQ(Copies(Pass::Fading), 1u);
    ASSERT_EQ(Copies(Pass::Solid), 1u);
    EXPECT_EQ(BuildDrawList().Batches(Pass::Solid).front().mesh, meshes[3]);
    // The one owner left is the vector above, so neither the destroyed renderer nor the draw list
    // may still hold the mesh.
    EXPECT_EQ(meshes[2].use_count(), 1) << "the list lets go of meshes that it no longer draws";

    hidden.SetEnabled(true);
    fading.material.color.a = 0;
    EXPECT_EQ(Copies(Pass::Fading), 0u);
    EXPECT_EQ(BuildDrawList().Batches(Pass::Solid).size(), 2u);
}

TEST_F(DrawListTest, OfTooManyLampsTheBiggestIsKept) {
    // The wide lamp is neither first nor last, so keeping the lamps at either end of the list
    // would not pass.
    for (int i = 0; i < 20; ++i) World::CreateObject("Lamp").Add<Light>().range = i == 15 ? 40 : 3;
    const std::vector<Lamp>& lamps = BuildDrawList().lamps;
    ASSERT_EQ(lamps.size(), DrawList::kMaxLamps);
    EXPECT_EQ(lamps.front().range, 40);
}

TEST_F(DrawListTest, AnAtmosphereTintsTheLightingOnlyWhileItLasts) {
    Lighting::Current().ambientSky = {0.4f, 0.4f, 0.4f};
    auto& dusk = World::CreateObject("Dusk").Add<Atmosphere>();
    dusk.ambientTint = {0.5f, 1, 1};
    // The tint halves the red of 0.4 to 0.2. Lowering the sun from 45 to 30 degrees gives a height
    // of sin 30 = 0.5 and a sideways part of cos 30 = 0.866.
    dusk.sunLift = -15;
    EXPECT_FLOAT_EQ(BuildDrawList().lighting.ambientSky.r, 0.2f);
    EXPECT_THAT(BuildDrawList().toSun, Testing::IsNear(Vec3(-0.866f, 0.5f, 0), 0.001f));

    dusk.Owner().Destroy();
    Frames();
    EXPECT_FLOAT_EQ(BuildDrawList().lighting.ambientSky.r, 0.4f);
}

TEST_F(DrawListTest, GizmosAreDrawnOnlyOnRequest) {
    class Marker : public Component {
        void OnDrawGizmos(bool selected) override {
            Gizmos::DrawLine(kZero, kRight);
            if (selected) Gizmos::DrawCube(kZero, kOne);
        }
    };
    Object& marked = World::CreateObject("Marked").Add<Marker>().Owner();
    EXPECT_EQ(Cost().triangles, 0);
    Gizmos::Show(true);
    // A line costs 2 triangles. Selecting the object adds a cube of 12, as the marker draws that
    // only when selected.
    EXPECT_EQ(Cost().triangles, 2);
    Gizmos::Select(&marked);
    EXPECT_EQ(Cost().triangles, 2 + 12);
}

}  // namespace
}  // namespace Engine
