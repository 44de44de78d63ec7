/*
 * Builds the supply box that comes down by parachute, the spawner that drops it, and the mines and
 * missile strikes that powerups lay on the lanes. A mine or a strike is a child of a place that
 * carries a SplinePositioner, so its own offsets are measured from that place. Both reuse shared
 * builders, for the land mine and for the dropped missile, and reach their spawners as ready
 * templates.
 */
#include "content/effects/Effects.h"
#include "content/models/Palette.h"
#include "content/models/Props.h"
#include "content/projectiles/ProjectileTemplates.h"
#include "content/props/PropParts.h"
#include "content/props/PropTemplates.h"
#include "content/screens/Widgets.h"
#include "core/Tags.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/render/Decal.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/ui/Canvas.h"
#include "player/powerups/AirDrop.h"
#include "player/powerups/AirDropSpawner.h"
#include "player/powerups/AirDropText.h"
#include "player/powerups/LaneDrops.h"
#include "player/powerups/MissileDrop.h"
#include "player/projectiles/Projectiles.h"

namespace Content {

using namespace Engine;
using Enums::PowerupType;

namespace {

// Metres. Low and narrow enough for the box to be in the default view for most of its fall.
constexpr Vec2 kDropArea{14, 12};
constexpr float kDropHeight = 22;

// The missile comes in steeply, about 18 degrees off the vertical, over a path of some 44 m.
constexpr Vec3 kStrikeApproach{0, 42, -14};  // where a missile starts, from its marker
constexpr float kStrikeMarkerSize = 5;
// The label's 900 by 160 units come to 14.4 by 2.56 m.
constexpr float kLabelScale = 0.016f;  // metres to a canvas unit

void AddDropLabel(Object& box) {
    Object& canvasObject = box.AddChild("Label", kUp * 3.5f);
    canvasObject.SetLocalScale(Vec3(kLabelScale));
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    canvas.facesCamera = true;
    // Starts fully transparent, so that the empty label does not show before AirDropText has
    // something to display.
    canvasObject.Add<CanvasGroup>().alpha = 0;
    Widgets::AddLabel(canvasObject, "", Widgets::At(Widgets::kCenter, {0, 0}, {900, 160}), 120, Widgets::kGold);

    auto& text = canvasObject.Add<Powerups::AirDropText>();
    text.show = {0.35f, Ease::OutBack};
    text.hide = {0.5f, 1.6f, Ease::Linear};
}

// The hit collider goes with the model, so that a box grants once.
void BuildAirDrop(Object& box) {
    auto& drop = box.Add<Powerups::AirDrop>();
    drop.model = Models::AddPart(box, Models::AirDropBox());
    // Hung under the model and not the box, so it swings and disappears together with it.
    drop.parachute = Models::AddPart(*drop.model, Models::Parachute());
    AddPropHealth(box, *drop.model, Models::AirDropBox(), 1);
    AddDropLabel(box);

    const Vec3 middle = Models::AirDropBox().center;
    drop.landingEffect = AddEffect(box, Effect::LandingDust);
    drop.explosionEffect = AddEffect(box, Effect::SupplyBurst, middle);
    // Twice the height of the centre is the top of a box that stands on its root.
    drop.smokeEffect = AddEffect(box, Effect::SignalSmoke, middle * 2.0f);
    box.Add<SoundEmitter>("AirDrop", true);

    drop.initialSpeed = 11;
    drop.fallSpeed = 3;
    drop.openParachuteDelay = 0.6f;
    drop.swingValue = 7;
    drop.swing = {1.3f, Ease::InOutSine};
    drop.parachuteShow = {0.45f, Ease::OutBack};
    drop.parachuteHide = {0.5f, Ease::InBack};
    // Destructibles count as ground here, so a box can come down on a building. A missile strike
    // leaves them out and looks only for ground and water.
    drop.groundLayer = {Layers::kGround, Layers::kWater, Layers::kDestructible};
    drop.groundPoint = box.AddChild("GroundPoint", kUp * -0.1f);
}

void BuildAirDropSpawner(Object& object) {
    auto& spawner = object.Add<Powerups::AirDropSpawner>();
    // Looked up when a spawner is built, by which time the box's template has to be registered.
    spawner.airDropPrefab = Templates::Get("Props/AirDrop");
    spawner.size = kDropArea;
    spawner.height = kDropHeight;
    // Mines and salvos fall on the lanes, which is where the allies march when they attack or escape.
    spawner.attackAndEscape = {PowerupType::SpecialAmmo, PowerupType::DualWeapon};
    spawner.defenseAndNight = {PowerupType::LandMines, PowerupType::Missiles, PowerupType::SpecialAmmo,
                               PowerupType::DualWeapon};
}

void BuildLaneMine(Object& place) {
    place.Add<SplinePositioner>();
    Object& mine = place.AddChild("LandMine");
    BuildLandMine(mine);
    // The dust plays as soon as the mine is enabled, since nothing here triggers it later.
    AddEffect(mine, Effect::LandingDust).playOnEnable = true;
}

void BuildMissileDrop(Object& place) {
    place.Add<SplinePositioner>();
    Object& target = place.AddChild("MissileDrop");
    auto& drop = target.Add<Powerups::MissileDrop>();
    drop.groundLayer = {Layers::kGround, Layers::kWater};
    // The missile starts away from the target but is its child, so the approach is the same
    // wherever on the lane the strike is placed.
    drop.projectile = BuildDroppedMissile(target.AddChild("Missile", kStrikeApproach));
    drop.targetDecal = target.AddChild("Marker");

    auto& marker = drop.targetDecal->Add<Decal>();
    marker.stamp = Stamp::Target;
    marker.size = kStrikeMarkerSize;
    marker.material = {.color = Palette::kEnemy, .shading = Shading::Unlit};
}

}  // namespace

void RegisterPowerupProps() {
    Templates::Register("Props/AirDrop", BuildAirDrop);
    Templates::Register("Props/AirDropSpawner", BuildAirDropSpawner);
    // The lane mine's template is made once, at registration, and the capture hands it to each
    // spawner that is built.
    Templates::Register("References/LandMineSpawner", [mine = Template("LaneMine", BuildLaneMine)](Object& object) {
        object.Add<Powerups::LandMineSpawner>().landMine = mine;
    });
    Templates::Register("References/MissileDropSpawner",
                        [drop = Template("LaneMissile", BuildMissileDrop)](Object& object) {
                            object.Add<Powerups::MissileDropSpawner>().missileDrop = drop;
                        });
}

}  // namespace Content
