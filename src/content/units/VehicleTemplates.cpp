/*
 * Builds the red side's vehicles from a table of recipes, and the landing pad with its escape
 * helicopter. A vehicle gets its events, health and unit component first, then its looks, drive,
 * hit boxes, blast and passengers, since later steps bind to those events. Its model holder
 * carries a hidden wreck and one look for each span of levels. Carriers and trucks go through one
 * more stage: after unloading they are shut down and taken off the field.
 */
#include "content/units/VehicleTemplates.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "battle/ai/Detectors.h"
#include "battle/ai/SoldierBehaviours.h"
#include "battle/ai/SoldierShoot.h"
#include "battle/health/SoldierHealth.h"
#include "battle/spawning/EscapeHelicopter.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierGroundCheck.h"
#include "battle/vehicles/Drone.h"
#include "battle/vehicles/ModelHandler.h"
#include "battle/vehicles/RedMilitaryTruck.h"
#include "battle/vehicles/VehicleExplode.h"
#include "battle/vehicles/VehiclePassengers.h"
#include "battle/vehicles/WeakSpot.h"
#include "content/effects/Effects.h"
#include "content/terrain/Terrain.h"
#include "content/units/EnemyLevels.h"
#include "content/units/UnitMarkers.h"
#include "content/units/VehicleMotion.h"
#include "core/events/BattleEvents.h"
#include "core/settings/SoldierStats.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "player/projectiles/ScorchMark.h"

namespace Content {

using namespace Engine;
using namespace Soldiers;
using namespace Soldiers::Vehicles;

namespace {

using Models::VehicleKind;
using enum NavMedium;

// How a vehicle takes part in the battle.
enum class VehicleRole {
    Gun,      // stops to fire, and parks to shell the whole field
    Carrier,  // fires on the move, parks and unloads
    Truck,    // unarmed; parks and unloads
    Crewed,   // its passengers do the firing
    Hunter,   // stops to fire, and never parks
};

struct VehicleCharge {
    int damage;
    float radius;  // metres
};

// Enough for any passenger, who would otherwise be left standing in the air.
constexpr VehicleCharge kHullCharge{500, 4.5f};
constexpr VehicleCharge kCarCharge{500, 3};
constexpr VehicleCharge kDroneCharge{10, 2};

constexpr bool kShielded = true;
constexpr bool kExposed = false;

// What is not in its stats asset, "vehicles/<name>".
struct VehicleRecipe {
    // The name serves twice, as the template's name and as that of the stats asset.
    const char* name;
    VehicleKind model;
    VehicleRole role;
    const char* engineSound;
    float radius;  // metres that it claims in traffic
    VehicleCharge blast = kHullCharge;
    bool shieldsPassengers = false;
    NavMedium medium = Land;
    float altitude = 0;  // metres
};

// Rows that stop after the radius get the hull charge, exposed passengers, land and altitude 0.
// Fields are given by position, so a row that sets the medium must also spell out the blast and
// the shielding.
constexpr VehicleRecipe kVehicleRecipes[] = {
    {"Tank", VehicleKind::Tank, VehicleRole::Gun, "TankEngine", 2.1f},
    {"Transport", VehicleKind::Transport, VehicleRole::Carrier, "TankEngine", 2.1f, kHullCharge, kShielded},
    {"Truck", VehicleKind::Truck, VehicleRole::Truck, "TruckEngine", 2.1f},
    {"GunCar", VehicleKind::GunCar, VehicleRole::Crewed, "TruckEngine", 1.8f, kCarCharge},
    {"Boat", VehicleKind::Boat, VehicleRole::Carrier, "BoatEngine", 2.1f, kHullCharge, kShielded, Water, kWaterLevel},
    {"Helicopter", VehicleKind::Helicopter, VehicleRole::Carrier, "Rotor", 2.8f, kHullCharge, kShielded, Air, 5},
    {"Drone", VehicleKind::Drone, VehicleRole::Hunter, "DroneBuzz", 1.7f, kDroneCharge, kExposed, Air, 4.5f},
};

// Lowest and highest level of each variant, in the order of the model's variants: level 1, levels
// 2 to 3, and 4 upwards. Whole levels leave no gap, and a new variant needs a span here.
constexpr std::array<Vec2, Models::kVehicleVariantCount> kVariantLevels{
    {{1, 1}, {2, 3}, {4, std::numeric_limits<float>::max()}}};

constexpr float kVehicleAcceleration = 6;  // metres a second squared
constexpr float kVehicleTurnRate = 110;    // degrees a second
constexpr float kWeakSpotRadius = 1.1f;
constexpr float kVehicleBlastForce = 330;
constexpr float kBurntGroundShare = 1.5f;  // of the blast's radius
constexpr float kWreckHullMass = 8;        // kilograms, toy-like: the blast makes the hull hop and the pieces fly
constexpr float kWreckPieceMass = 2;
constexpr float kJumpOffDistance = 1.8f;     // metres beyond the exit
constexpr float kJumpAshoreDistance = 3.2f;  // metres beyond the bow
constexpr float kDroneBobHeight = 0.6f;
const TweenTiming kCarrierLanding{2, 2.2f, Ease::InOutSine};  // once the last passenger is off
const TweenTiming kCarrierVanishing{0.45f, 12, Ease::InBack};

// The static is made on the first call and then shared by the vehicles that use it. The two states
// have hooks but no clips; the shoot flag alone moves a vehicle between driving and firing.
const std::shared_ptr<const AnimatorGraph>& StopToFireGraph() {
    static const auto graph = std::make_shared<const AnimatorGraph>(
        std::vector<AnimatorState>{{.name = "Drive", .hook = MakeHook<SoldierBehaviours::VehicleMoveBehaviour>},
                                   {.name = "Shoot", .hook = MakeHook<SoldierBehaviours::ShootBehaviour>}},
        std::vector<AnimatorTransition>{{.from = "Drive", .to = "Shoot", .ifTrue = {AnimationHandler::kShootAnim}},
                                        {.from = "Shoot", .to = "Drive", .ifFalse = {AnimationHandler::kShootAnim}}});
    return graph;
}

// Picks the unit component that suits the role and returns it as the common base, so that the
// caller can set the stats and the hit box.
SoldierBase& AddVehicleUnit(Object& root, const VehicleRecipe& recipe) {
    SoldierVehicles* vehicle = nullptr;
    switch (recipe.role) {
        // The truck leaves at once, so the feedback and medium settings below do not reach it. The
        // other cases must set the pointer, because it is dereferenced after the switch.
        case VehicleRole::Truck: return root.Add<RedMilitaryTruck>();
        case VehicleRole::Gun: vehicle = &root.Add<AttackVehicles>(); break;
        case VehicleRole::Carrier: vehicle = &root.Add<TransportVehicles>(); break;
        case VehicleRole::Crewed: vehicle = &root.Add<AttackPassengerVehicles>(); break;
        case VehicleRole::Hunter: {
            auto& drone = root.Add<Drone>();
            drone.vertical = kDroneBobHeight;
            drone.verticalMovement = {0.9f, Ease::InOutSine};
            vehicle = &drone;
        }
    }
    vehicle->showShotFeedback = recipe.medium != Land;
    if (recipe.medium == Water) vehicle->vehicleType = SoldierVehicles::VehicleType::Water;
    if (recipe.medium == Air) vehicle->vehicleType = SoldierVehicles::VehicleType::Air;
    return *vehicle;
}

void AddDrive(Object& root, const VehicleRecipe& recipe) {
    auto& agent = root.Add<NavAgent>();
    agent.radius = recipe.radius;
    agent.medium = recipe.medium;
    agent.altitude = recipe.altitude;
    agent.acceleration = kVehicleAcceleration;
    agent.angularSpeed = kVehicleTurnRate;
    // Boats and aircraft have no ground beneath them to check, so they go without.
    if (recipe.medium == Land) {
        auto& footing = root.Add<SoldierGroundCheck>();
        footing.layers = Layers::kGround;
        footing.radius = 1;
    }

    // Abandon later asks the root for a SoundEmitter without saying which, and means this one.
    // Keep it ahead of the hit sound.
    auto& engine = root.Add<SoundEmitter>(recipe.engineSound, true);
    engine.Bind(root.Get<SoldierEvents>()->onDie, &SoundEmitter::Stop);
    root.Add<SoundEmitter>("MetalHit").Bind(root.Get<SoldierEvents>()->onHit, &SoundEmitter::Play);
}

Object& AddLooseBody(Object& wreck, const Models::Part& part, float mass) {
    Object& body = Models::AddPart(wreck, part);
    body.Add<BoxCollider>(part.size, part.center);
    body.Add<Rigidbody>().mass = mass;
    return body;
}

// Prepares the hull and its pieces as loose bodies under one inactive object. Switching that on
// lights the fire and starts the countdown of Wreckage. It has to be the holder's first child,
// because AddLooks expects the first variant right behind it.
void AddWreck(Object& holder, const Models::Vehicle& model) {
    Object& wreck = holder.AddChild("Wreck");
    wreck.SetActive(false);
    wreck.Add<ModelComponents>().switchComponents = false;
    wreck.Add<Wreckage>();
    // A quarter of the hull's height above its centre is halfway to the top: for a hull 2 m high,
    // 0.5 m above the centre.
    const Vec3 deck = model.center + kUp * (model.wreck.size.y / 4);
    AddEffect(AddLooseBody(wreck, model.wreck, kWreckHullMass), Effect::WreckFire, deck).playOnEnable = true;
    for (const Models::Part& piece : model.wreckPieces) AddLooseBody(wreck, piece, kWreckPieceMass);
}

void AddHeadLight(Object& mount, NavMedium medium) {
    // Aircraft light the ground from above and need the steeper beam. From 5 m up, 42 degrees down
    // meets the ground about 5.6 m ahead, well within the range of 20 m.
    mount.SetLocalEulerAngles({medium == Air ? 42 : 12, 0, 0});
    auto& light = mount.Add<Light>();
    light.type = LightType::Spot;
    light.color = Color::Hex(0xFFEDB8);
    light.intensity = 2.2f;
    light.range = 20;
    light.spotAngle = 60;
}

void AddVariant(Object& holder, const VehicleRecipe& recipe, std::size_t index) {
    const Models::VehicleBody& body = Models::GetVehicle(recipe.model).variants[index];
    Object& look = holder.AddChild("Variant");
    const Models::VehicleObjects parts = Models::AddVehicle(look, body);
    // The gear sits on the look, so a vehicle has one for each variant, and Abandon has to cut
    // them all.
    look.Add<RunningGear>(body, parts);
    AddHeadLight(*parts.headLight, recipe.medium);

    auto& variant = look.Add<ModelComponents>();
    variant.minMaxLevel = kVariantLevels[index];
    // A variant without a turret leaves its components empty, which AddLooks takes as the sign
    // that no gun is wanted.
    if (!parts.turret) return;
    variant.components.rotatingPart = parts.turret;
    variant.components.firePoint = parts.muzzle;
    variant.components.muzzleFlash =
        AddEffect(*parts.muzzle, recipe.role == VehicleRole::Gun ? Effect::CannonFlash : Effect::MuzzleFlash);
}

// It works the first variant's turret until the vehicle's level picks one.
void AddTurretGun(Object& root, const ModelSwitchComponents& parts) {
    auto& gun = root.Add<Base::SoldierShoot>();
    // The turret turns towards the target while the hull keeps its heading.
    gun.rotateWhole = false;
    gun.faceEnemyAngleOffset = 0;
    gun.targetOffset = kUp;
    gun.rotatingPart = parts.rotatingPart;
    gun.firePoint = parts.firePoint;
    gun.muzzleFlash = parts.muzzleFlash;

    Object& reach = root.AddChild("Reach");
    reach.Add<SensorSphere>().tags = {Tags::kBlueSoldier, Tags::kBarricade};
    reach.Add<Base::EnemyDetector>();
}

void AddLooks(Object& root, const VehicleRecipe& recipe) {
    Object& holder = root.AddChild("Model");
    holder.Add<ModelHandler>();
    AddWreck(holder, Models::GetVehicle(recipe.model));
    for (std::size_t i = 0; i < kVariantLevels.size(); ++i) AddVariant(holder, recipe, i);

    // Child 0 is the wreck and child 1 the first variant. That variant alone decides whether the
    // vehicle gets a gun, so the variants of one model should agree on having a turret.
    const ModelSwitchComponents& parts = holder.Children()[1]->Get<ModelComponents>()->components;
    if (parts.rotatingPart) AddTurretGun(root, parts);
    // Carriers and trucks do not stop to fire, so they need no state machine. A crewed car does
    // get one, though its passengers hold the guns.
    if (recipe.role != VehicleRole::Carrier && recipe.role != VehicleRole::Truck) {
        holder.Add<Animator>().graph = StopToFireGraph();
        holder.Add<AnimationHandler>();
    }
}

Object& AddHitBox(Object& root, const Models::Vehicle& model) {
    Object& hitBox = root.AddChild("HitCollision");
    hitBox.tag = Tags::kRedSoldier;
    hitBox.Add<BoxCollider>(model.size, model.center).SetTrigger(true);
    auto& obstacle = hitBox.Add<NavObstacle>();
    // The obstacle is the footprint on the ground, so the height is left out. It starts switched
    // off.
    obstacle.size = {model.size.x, model.size.z};
    obstacle.SetEnabled(false);

    // It must bulge out of the top of the hit box, or no missile from above could reach it first.
    const float radius = std::min(kWeakSpotRadius, model.size.y / 2);
    // A box 2.4 m high centred at 1.2 m gives a radius of 1.1 m and a height of at least 1.85 m.
    // The sphere's top is then at 2.95 m, half a radius above the box. A model whose weak spot is
    // set higher keeps its own height.
    const float height = std::max(model.weakSpot.y, model.center.y + (model.size.y - radius) / 2);
    Object& weakSpot = root.AddChild("WeakSpot", {model.weakSpot.x, height, model.weakSpot.z});
    weakSpot.Add<SphereCollider>(radius).SetTrigger(true);
    weakSpot.Add<WeakSpot>();
    return hitBox;
}

// Sets the charge and its effects around the middle of the body, not the root's origin. The drone
// gets the small explosion and sound.
void AddBlast(Object& root, const VehicleRecipe& recipe) {
    const bool small = recipe.role == VehicleRole::Hunter;
    auto& blast = root.Add<VehicleExplode>();
    blast.damage = recipe.blast.damage;
    blast.explosionRadius = recipe.blast.radius;
    blast.explosionForce = kVehicleBlastForce;
    blast.upwardForce = 2;
    blast.centerOffset = kUp * Models::GetVehicle(recipe.model).center.y;
    blast.explosionEffects =
        AddEffect(root, small ? Effect::SmallExplosion : Effect::VehicleExplosion, blast.centerOffset);
    blast.soundEffect = small ? "ExplosionSmall" : "VehicleExplosion";
    // Water takes no scorch mark, so what follows is for land and air. Anything a boat needs must
    // go above this line.
    if (recipe.medium == Water) return;

    // The burnt ground outlasts the wreck, until the next wave.
    auto& mark = *AddScorchMark(root, recipe.blast.radius * kBurntGroundShare).Get<Weapons::ScorchMark>();
    mark.Bind(root.Get<SoldierEvents>()->onDie, &Weapons::ScorchMark::EnableDecal);
    mark.Bind(Events::BattleEvents::onStartWave, &Weapons::ScorchMark::DisableDecal);
}

// They leave over the nearer end, or sideways from an aircraft, and land on the ground.
void AddPassengers(Object& root, const VehicleRecipe& recipe) {
    const Models::Vehicle& model = Models::GetVehicle(recipe.model);
    Object& holder = root.AddChild("Passengers");
    // The crew of a gun car are sentries that fight from their seats. Riders of the other vehicles
    // are passengers, who walk once they have been put down.
    const Template rider = Templates::Get(recipe.role == VehicleRole::Crewed ? "RedCrew" : "RedPassenger");
    for (const Vec3 seat : model.seats) {
        Instantiate(rider, &holder, [seat](Object& passenger) { passenger.SetLocalPosition(seat); });
    }

    const bool byTheStern = model.exit.z < 0;
    // Works out the right-hand landing spot in the vehicle's own space. A land vehicle with its
    // exit at x 1 and z -3 puts its riders down at x 1.9 and z -4.8. For a boat the exit's z is
    // replaced by a point 3.2 m beyond the bow.
    Vec3 landing = model.exit + kRight * (kJumpOffDistance / 2);
    if (recipe.medium == Water) landing.z = model.size.z / 2 + kJumpAshoreDistance;
    if (byTheStern) landing.z -= kJumpOffDistance;
    // The root travels at its altitude, so going down by the same amount reaches height 0: for the
    // helicopter, 5 m below the root.
    landing.y = -recipe.altitude;

    constexpr Vec3 kMirror{-1, 1, 1};
    auto& passengers = holder.Add<VehiclePassengers>();
    passengers.invulnerablePassengers = recipe.shieldsPassengers;
    passengers.rotateBackwards = byTheStern;
    passengers.runDuration = recipe.medium == Air ? 0.3f : 0.6f;
    passengers.jumpDuration = recipe.medium == Land ? 0.5f : 0.8f;
    passengers.delayBetweenSoldier = 0.6f;
    // The model gives one exit, taken as the right-hand one; negating x yields the left.
    passengers.jumpPos = root.AddChild("JumpLeft", model.exit * kMirror);
    passengers.landPos = root.AddChild("LandLeft", landing * kMirror);
    passengers.jumpPos2 = root.AddChild("JumpRight", model.exit);
    passengers.landPos2 = root.AddChild("LandRight", landing);

    // Wherever the vehicle has come to stand, nobody should jump into the water or into a wall.
    passengers.Bind(root.Get<SoldierEvents>()->onVehicleUnloadPointReach, [&passengers] {
        // The spots are children of the root and move with it, so they can be corrected only when
        // the vehicle has stopped. Both are moved, whichever side is used.
        for (const Ref<Object>& spot : {passengers.landPos, passengers.landPos2}) {
            spot->SetPosition(NavMeshSurface::NearestWalkable(spot->Position()));
        }
    });
}

// An unloaded carrier no longer counts as an enemy, so it must not act like one: it comes down and falls silent. Unless
// it is shot first it then vanishes, or the empty hulls of wave after wave would wall the lane in.
void Abandon(Object& carrier) {
    // A carrier whose model has no turret has no gun to switch off.
    if (auto* gun = carrier.Get<Base::SoldierShoot>()) gun->SetEnabled(false);
    const auto shutDown = [&carrier] {
        carrier.Get<SoundEmitter>()->Stop();
        for (RunningGear* gear : carrier.GetAllInChildren<RunningGear>()) gear->CutEngine();
    };
    // Above height 0 the engine runs until the landing is complete, and then it is cut. Otherwise
    // it is cut at once.
    if (carrier.Position().y > 0) {
        Tweens::Move(carrier, Flat(carrier.Position()), kCarrierLanding).OnComplete(shutDown);
    } else {
        shutDown();
    }
    // The carrier is switched off at the end, not destroyed. The callbacks hold a reference to it,
    // so it must outlive its tweens.
    Tweens::Scale(carrier, kOne * 0.01f, kCarrierVanishing).OnComplete([&carrier] { carrier.SetActive(false); });
}

// Leaves foam at the stern, half the hull's length behind the origin. It stops when the boat dies
// and also when it reaches its unloading point, where it no longer moves.
void AddWake(Object& boat, const Models::Vehicle& model) {
    ParticleSystem& wake = AddEffect(boat, Effect::Wake, -kForward * (model.size.z / 2));
    wake.playOnEnable = true;
    wake.Bind(boat.Get<SoldierEvents>()->onDie, &ParticleSystem::Stop);
    wake.Bind(boat.Get<SoldierEvents>()->onVehicleUnloadPointReach, &ParticleSystem::Stop);
}

// The order carries meaning. SoldierEvents must exist before the drive, the blast, the wake and
// the passengers, which all fetch it from the root to bind to it. The unit component comes before
// the hit box that is stored in it.
void BuildVehicle(Object& root, const VehicleRecipe& recipe) {
    const Models::Vehicle& model = Models::GetVehicle(recipe.model);
    root.tag = Tags::kRedSoldier;
    auto& events = root.Add<SoldierEvents>();
    root.Add<SoldierHealth>();
    SoldierBase& unit = AddVehicleUnit(root, recipe);
    unit.stats = LoadAsset<Settings::SoldierStats>(std::string("vehicles/") + recipe.name);
    AddEnemyLevels(root);

    AddLooks(root, recipe);
    AddDrive(root, recipe);
    unit.hitCollision = AddHitBox(root, model);
    // The bar floats 1.6 m above the top of the body: for a box 2.4 m high centred at 1.2 m, at 4
    // m. Its level shows from the start.
    AddHealthBar(root, {.height = model.center.y + model.size.y / 2 + 1.6f, .width = 2.6f, .showsLevel = true});
    AddBlast(root, recipe);
    if (recipe.medium == Water) AddWake(root, model);
    // Last, so that a search for the vehicle's own parts does not find a passenger's first.
    if (!model.seats.empty()) AddPassengers(root, recipe);
    if (recipe.role == VehicleRole::Carrier || recipe.role == VehicleRole::Truck) {
        unit.Bind(events.onVehicleUnloadPointReach, [&root] { Abandon(root); });
        // A carrier shot after unloading may be in the middle of landing or about to vanish.
        // Ending its tweens keeps them from moving, shrinking or switching off the root while the
        // wreck lies there.
        unit.Bind(events.onDie, [&root] { Tweens::Kill(root); });
    }
}

// The craft is scenery with a flight script: it gets no health, hit box or agent here. Its rotors
// spin at full throttle from the start, as the throttle begins at 1 and is not cut here.
void BuildLandingPad(Object& pad) {
    Object& craft = pad.AddChild("EscapeHelicopter");
    craft.SetLocalEulerAngles({0, 90, 0});
    const Models::VehicleBody& body = Models::RescueHelicopter();
    craft.Add<RunningGear>(body, Models::AddVehicle(craft, body));
    craft.Add<SoundEmitter>("Rotor", true);

    auto& helicopter = craft.Add<Spawner::EscapeHelicopter>();
    // Both points are children of the craft, so they stay at the door and in the cabin as it
    // flies.
    helicopter.entryPoint = craft.AddChild("EntryPoint", Models::kRescueDoor);
    helicopter.midPoint = craft.AddChild("MidPoint", Models::kRescueCabin);
    helicopter.upPositionY = 9;
    helicopter.goUp = {1.8f, 0.2f, Ease::InOutSine};
    helicopter.flyPositionX = 70;
    helicopter.flyAway = {5, Ease::InSine};
}

}  // namespace

void RegisterVehicles() {
    for (const VehicleRecipe& recipe : kVehicleRecipes) {
        // The builder keeps a reference to its recipe. That works because the table has static
        // storage and lasts as long as the program; a recipe made in a local variable would be
        // gone by the time a vehicle is built.
        Templates::Register(recipe.name, [&recipe](Object& root) { BuildVehicle(root, recipe); });
    }
    Templates::Register(kLandingPad, BuildLandingPad);
}

}  // namespace Content
