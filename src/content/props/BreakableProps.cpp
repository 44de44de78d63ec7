#include "battle/props/Barricade.h"
#include "battle/props/BreakableObject.h"
#include "content/effects/Effects.h"
#include "content/models/Props.h"
#include "content/props/PropParts.h"
#include "content/props/PropTemplates.h"
#include "content/units/UnitMarkers.h"
#include "core/Tags.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;

namespace {

constexpr int kBarricadeHP = 120;

// In missiles.
constexpr float kBuildingStrength = 1;
constexpr float kBridgeStrength = 3;  // a stray shot at those on it should not be enough

constexpr float kFloorThickness = 0.4f;  // metres
constexpr float kTowerFloorWidth = 2.8f;
constexpr float kDeckLift = 0.05f;    // keeps the standing pieces out of the water, where they would splash
constexpr float kBridgeApproach = 2;  // metres of bank at each end that are made walkable too

// The sound belongs to the broken model, and so plays as that appears.
void BuildBarricade(Object& prop) {
    const Models::Breakable& model = Models::Barricade();
    auto& barricade = prop.Add<Props::Barricade>();
    barricade.defaultModel = Models::AddPart(prop, model.whole);
    AddObstacle(*barricade.defaultModel, model.whole);

    barricade.destroyedModel = prop.AddChild("Broken");
    barricade.destroyedModel->SetActive(false);
    barricade.destroyedModel->Add<SoundEmitter>("BarricadeBreak", true);
    for (const Models::Part& piece : model.pieces) AddLoosePiece(*barricade.destroyedModel, piece);

    barricade.explosionOffset = {0, 0, 0.8f};
    barricade.explosionForce = 520;
    barricade.explosionRadius = 6;
    barricade.upwardForce = 1.5f;
    barricade.explosionEffects = AddEffect(prop, Effect::Splinters, model.whole.center);
    AddPropHealth(prop, prop, model.whole, kBarricadeHP).hitCollision->tag = Tags::kBarricade;
    AddHealthBar(prop, {.height = model.whole.size.y + kBarClearance, .width = model.whole.size.x / 2, .ally = true});
}

void BuildBreakableReference(Object& reference) {
    reference.Add<Structure>().settings.strength = kBuildingStrength;
    reference.Add<Shatter>().settings.lifetime = 7;
    reference.Add<Debris>().settings.effect = Templates::Get("Effects/Collapse");
}

Props::BreakableObject& AddBreakable(Object& prop, const Models::Breakable& model) {
    prop.layer = Layers::kDestructible;
    auto& breakable = prop.Add<Props::BreakableObject>();
    breakable.InitComponents();

    Shatter& shatter = *breakable.shatter;
    shatter.intact = Models::AddPart(prop, model.whole);
    shatter.remains = Models::AddPart(prop, model.remains);
    shatter.remains->SetActive(false);
    for (const Models::Part& piece : model.pieces) {
        shatter.Cut(piece.name, piece.pivot, piece.size).look->Add<MeshRenderer>().mesh = piece.mesh;
    }
    return breakable;
}

// Ground to stand on, which goes with the intact model: whoever is on it then has none. It is not tagged as
// ground, so that shots go on to the fragments and leave no scorch mark hanging in the air.
void AddFloor(const Props::BreakableObject& breakable, Vec2 size, float height) {
    Object& floor = breakable.shatter->intact->AddChild("Floor", kUp * (height - kFloorThickness / 2));
    floor.layer = Layers::kGround;
    floor.Add<BoxCollider>(Vec3(size.x, kFloorThickness, size.y));
}

void BuildBuilding(Object& prop, const Models::Breakable& model) {
    AddBreakable(prop, model);
    prop.Add<NavArea>().size = {model.whole.size.x, model.whole.size.z};
}

void BuildWatchTower(Object& tower) {
    BuildBuilding(tower, Models::GuardTower());
    AddFloor(*tower.Get<Props::BreakableObject>(), Vec2(kTowerFloorWidth), Models::kGuardTowerFloor);
}

void BuildBridge(Object& bridge) {
    Props::BreakableObject& breakable = AddBreakable(bridge, Models::Bridge());
    for (const Fragment* piece : bridge.GetAllInChildren<Fragment>()) {
        piece->Owner().SetLocalPosition(piece->Owner().LocalPosition() + kUp * kDeckLift);
    }
    breakable.rigid->settings.strength = kBridgeStrength;
    AddFloor(breakable, {Models::kBridgeWidth, Models::kBridgeLength}, 0);

    auto& way = bridge.Add<NavArea>();
    way.size = {Models::kBridgeWidth - 1, Models::kBridgeLength + 2 * kBridgeApproach};
    way.walkable = true;
}

}  // namespace

void RegisterBreakableProps() {
    Templates::Register(Props::BreakableObject::kReferencePath, BuildBreakableReference);
    Templates::Register("Props/Barricade", BuildBarricade);
    Templates::Register("Props/House", [](Object& prop) { BuildBuilding(prop, Models::BreakableFarmhouse()); });
    Templates::Register("Props/AdobeHouse", [](Object& prop) { BuildBuilding(prop, Models::BreakableAdobe()); });
    Templates::Register("Props/Warehouse", [](Object& prop) { BuildBuilding(prop, Models::BreakableWarehouse()); });
    Templates::Register("Props/WaterTower", [](Object& prop) { BuildBuilding(prop, Models::WaterTower()); });
    Templates::Register("Props/WatchTower", BuildWatchTower);
    Templates::Register("Props/Bridge", BuildBridge);
}

}  // namespace Content
