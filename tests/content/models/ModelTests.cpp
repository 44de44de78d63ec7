/*
 * Checks the model data for figures, vehicles, breakable props and scenery against the objects
 * built from it. Most tests walk a whole catalogue, turn its parts into boxes with BoxOf and
 * measure ground contact, muzzle places or gaps through OverlapDepth. The rest hold triangle
 * counts to a budget, look scenery up by name, and run frames to see a flag move.
 */
#include <set>

#include "content/models/Figures.h"
#include "content/models/Props.h"
#include "content/models/Scenery.h"
#include "content/models/Vehicles.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Content::Models {
namespace {

using namespace Engine;
using ModelTest = Testing::EngineTest;

// The pivot is added to the center, so boxes of different parts share one space and can be
// compared. Turning is left out, so the box holds for a part in its rest pose.
Bounds BoxOf(const Part& part) {
    const Vec3 middle = part.pivot + part.center;
    return {middle - part.size / 2.0f, middle + part.size / 2.0f};
}

// How deeply two boxes overlap; negative when they are apart.
float OverlapDepth(const Bounds& a, const Bounds& b) {
    // On each axis the overlap is the smaller of the two ways to push the boxes apart. With a from
    // 0 to 2 and b from 1.5 to 4 that is min(0.5, 4) = 0.5. The least axis decides, since one gap
    // is enough to part them.
    const Vec3 depth = glm::min(a.max - b.min, b.max - a.min);
    return std::min({depth.x, depth.y, depth.z});
}

TEST_F(ModelTest, FiguresStandOnTheGroundWithTheMuzzleOnTheirWeapon) {
    for (std::size_t kind = 0; kind < kFigureKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const Figure& figure = GetFigure(static_cast<FigureKind>(kind));
        const FigureObjects objects = AddFigure(World::CreateObject("Model"), figure);
        for (std::size_t limb = 0; limb < kLimbCount; ++limb) {
            ASSERT_TRUE(figure.limbs[limb].mesh);
            EXPECT_LT(Distance(objects.limbs[limb]->Position(), figure.limbs[limb].pivot), 1e-4f);
        }
        EXPECT_NEAR(BoxOf(figure.limbs[kLeftLeg]).min.y, 0, 0.05f);
        const Vec3 muzzle = objects.muzzle->Position();
        // The muzzle is a box without size, so the depth is its distance to the nearest face, and
        // it may lie at most 0.05 outside the weapon.
        EXPECT_GT(OverlapDepth({muzzle, muzzle}, BoxOf(figure.limbs[figure.weaponLimb])), -0.05f);
    }
}

TEST_F(ModelTest, AnArmyOfEveryRoleFitsTheFrameBudget) {
    std::set<SharedMesh> meshes;
    // The loop counts through the enum, so the enemy roles must stay next to each other, from
    // EnemyRegular to EnemyRpg.
    for (auto kind = static_cast<int>(FigureKind::EnemyRegular); kind <= static_cast<int>(FigureKind::EnemyRpg);
         ++kind) {
        int triangles = 0;
        for (const Part& limb : GetFigure(static_cast<FigureKind>(kind)).limbs) {
            meshes.insert(limb.mesh);
            triangles += limb.mesh->TriangleCount();
        }
        EXPECT_LE(triangles, 200) << kind;
    }
    EXPECT_EQ(meshes.size(), 15U) << "one torso, leg and left arm, and a head and a gun arm for each of six roles";
}

TEST_F(ModelTest, VehiclesFireFromTheEndOfTheirGunAndRollOnTheGround) {
    for (std::size_t kind = 0; kind < kVehicleKindCount; ++kind) {
        SCOPED_TRACE(kind);
        for (const VehicleBody& body : GetVehicle(static_cast<VehicleKind>(kind)).variants) {
            const VehicleObjects objects = AddVehicle(World::CreateObject("Model"), body);
            if (objects.turret) {
                EXPECT_NEAR(objects.muzzle->Position().z, BoxOf(body.turret).max.z, 0.01f);
            }
            for (const Part& wheel : body.wheels) EXPECT_NEAR(BoxOf(wheel).min.y, 0, 0.06f);
        }
    }
}

// Pieces that start inside each other are shot apart by the physics.
TEST_F(ModelTest, ThePiecesOfABreakableStartApart) {
    int index = 0;
    for (const auto prop : {SmallGasTank, BigGasTank, ExplosiveBarrel, ExplosiveCrate, Barricade, BreakableFarmhouse,
                            BreakableAdobe, BreakableWarehouse, WaterTower, GuardTower, Bridge}) {
        SCOPED_TRACE(index++);
        const std::vector<Part>& pieces = prop().pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // With j below i each pair is tested once and no piece against itself. Touching pieces
            // have depth 0 and pass.
            for (std::size_t j = 0; j < i; ++j) EXPECT_LT(OverlapDepth(BoxOf(pieces[i]), BoxOf(pieces[j])), 0.01f);
        }
    }
}

TEST_F(ModelTest, SceneryIsCheapAndFoundByItsOwnName) {
    for (const Part& part : AllScenery()) {
        // Comparing addresses also catches two entries with one name, as the lookup can return
        // only one of them.
        EXPECT_EQ(FindScenery(part.name), &part) << part.name;
        EXPECT_LE(part.mesh->TriangleCount(), 150) << part.name;
    }
    EXPECT_EQ(FindScenery("Baobab"), nullptr);
}

TEST_F(ModelTest, AFlagWavesWithoutTearing) {
    const Scenery& flag = *FindScenery("Flag");
    const Object& cloth = *AddScenery(World::SpawnRoot(), flag).Children().front();
    const Object& fly = *cloth.Children().front();
    const Vec3 fold = flag.moving[1].part.pivot - flag.moving[0].part.pivot;
    Frames(2);
    const Vec3 before = fly.Position();
    Frames(30);
    EXPECT_GT(Distance(fly.Position(), before), 0.2f);
    // The fly hangs from the cloth, so its place must be the cloth's pivot plus the rest offset
    // turned with the cloth. A larger difference would open a gap at the fold.
    EXPECT_LT(Distance(fly.Position(), flag.moving[0].part.pivot + cloth.Rotation() * fold), 0.01f);
}

}  // namespace
}  // namespace Content::Models
