/*
 * Sets up a range where the mounted gun can be aimed and fired at soldiers, props and buildings.
 * AddMountedGun assembles the gun from its model parts, with a camera, a bullet spawner and a
 * template for spent shells. RangeTrigger then links that gun to the keyboard and to the button on
 * the screen, and reports the scene as loaded when it starts.
 */
#include "content/models/Props.h"
#include "content/terrain/Terrain.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "core/Tags.h"
#include "core/events/ProgressionEvents.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Destruction.h"
#include "player/projectiles/BulletSpawner.h"
#include "player/rig/PlayerInputHandler.h"
#include "player/weapons/FirstPersonMachineGun.h"
#include "player/weapons/Weapon.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using Player::Weapons::FirstPersonMachineGun;

namespace {

struct RangeTarget {
    const char* name;
    Vec2 at;
};

// Places are (x, z). The gun stands at the origin, so all of these lie ahead of it, from z 13 to z
// 40.
constexpr RangeTarget kRangeTargets[] = {
    {"RedTutorial", {0, 16}},
    {"RedTutorial", {-3.5f, 19}},
    {"RedTutorial", {3, 21}},
    {"RedTutorial", {9, 17}},
    {"Props/ExplosiveBarrel", {-2, 13}},
    {"Props/ExplosiveCrate", {4.5f, 18}},
    {"Props/Barricade", {-6, 24}},
    {"Props/GasTankSmall", {6, 27}},
    {"Props/GasTankBig", {-2, 32}},
    {"Props/WaterTower", {-11, 38}},
    {"Props/House", {9, 40}},
};

constexpr Vec3 kEyeFromTrunnion{0, 0.9f, -3};

// The hand on the gun: gives it the keyboard, and fires it while a button is held.
class RangeTrigger : public Component {
public:
    RangeTrigger(FirstPersonMachineGun& gun, Button& button) : _gun(gun), _button(button) {}

private:
    // As after any level's load; the weapon slot gets its gun from this.
    void OnStart() override { Events::ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded); }

    // Shoot and StopShoot are called only when the button changes, not on every frame. A press
    // held for three frames gives one Shoot on the first and one StopShoot after release. Keyboard
    // input comes before the early return because it has to run each frame.
    void OnUpdate() override {
        _gun->KeyboardInput();
        if (_button->IsPressed() == _held) return;
        _held = !_held;
        _held ? _gun->Shoot() : _gun->StopShoot();
    }

    Ref<FirstPersonMachineGun> _gun;
    Ref<Button> _button;
    bool _held = false;
};

// Describes one spent shell for the template. The part is moved to the root's origin so that the
// picture and the collider, sized from the same part, turn about the same point.
void BuildShellCase(Object& root) {
    const Models::Part& part = Models::FirstPersonGun().shell;
    Models::AddPart(root, part.At(kZero));
    root.Add<BoxCollider>(part.size);
    root.Add<Rigidbody>();
    auto& shell = root.Add<Player::Weapons::BulletShell>();
    shell.force = {60, 150, 50};
    shell.torque = {0.3f, 0.5f, 0};
}

// The camera swings round the trunnion, so the gun stays in the same corner of the picture.
Object& AddGunCamera(Object& mount, Vec3 trunnion) {
    Object& swivel = mount.AddChild("Swivel", trunnion);
    Object& eye = swivel.AddChild("Main Camera", kEyeFromTrunnion);
    eye.Add<Camera>().nearClip = 0.3f;
    eye.Add<Player::Components::PlayerInputHandler>();
    // The swivel is returned and not the camera, since turning the swivel is what carries the
    // camera round.
    return swivel;
}

FirstPersonMachineGun& AddMountedGun(Object& scene) {
    using Settings::PlayerControllerSettings;
    const Models::MountedGun& model = Models::FirstPersonGun();
    const Vec3 trunnion = model.body.pivot;

    Object& mount = scene.AddChild("Gun");
    auto& gun = mount.Add<FirstPersonMachineGun>();
    gun.settings = LoadAsset<PlayerControllerSettings>(PlayerControllerSettings::kPath);
    gun.cameraTransform = AddGunCamera(mount, trunnion);
    // The parts form a chain: the body hangs on the base, and the barrel and belt wheel on the
    // body. Turning the body therefore takes along everything attached to it, including the shell
    // port and the muzzle below.
    gun.partBase = AddPart(mount, model.base);
    gun.partBody = AddPart(*gun.partBase, model.body);
    gun.barrel = AddPart(*gun.partBody, model.barrel, trunnion);
    gun.ammoBelt = AddPart(*gun.partBody, model.beltWheel, trunnion);
    gun.barrelStart = {0.3f, Ease::Linear};
    gun.barrelEnd = {0.8f, Ease::OutCubic};
    gun.ammoBeltStart = {0.9f, Ease::Linear};

    gun.bulletShellInterval = 0.1f;
    gun.bulletShellPrefab = Template("Shell", BuildShellCase);
    // A child of the scene and not of the mount, so shells already thrown out don't swing along
    // with the gun.
    gun.shellHolder = scene.AddChild("Shells");
    // The model gives its points from its own origin, but a child of the body counts from the
    // trunnion, so that has to be taken off. A port at height 1.5 on a trunnion at 1.2 would sit
    // at 0.3.
    gun.shellOrigin = gun.partBody->AddChild("ShellPort", model.shellPort - trunnion);

    Object& muzzle = gun.partBody->AddChild("Muzzle", model.muzzle - trunnion);
    // Every layer except water, so the water's surface doesn't stop a shot.
    muzzle.Add<Weapons::BulletSpawner>().hitLayer = ~LayerMask(Layers::kWater);
    mount.Add<Player::Weapons::Weapon>();
    return gun;
}

}  // namespace

void BuildGunRange(Object& scene) {
    BuildTerrain(scene, {}, {{.points = {{0, 0, -6}, {0, 0, 20}, {3, 0, 60}}}}, {{{0, 0, 18}, 26}});
    Object& targets = scene.AddChild("Targets");
    targets.Add<DestructionManager>();
    for (const RangeTarget& target : kRangeTargets) Stand(targets, target.name, target.at);

    Object& screen = AddTestScreen(scene, "GUN RANGE");
    AddLabel(screen, "Drag to aim", Across(kTop, -190, 70), 52);
    AddIcon(*screen.Parent(), "crosshair-1", At(kCenter, {}, Vec2(160)));
    const Place corner = At(kBottomRight, {-190, kBannerHeight + 130}, {300, 220});
    // The gun and the button may be made in either order, as C++ leaves that open for arguments;
    // neither needs the other. Both exist by the time the trigger is built.
    screen.Add<RangeTrigger>(AddMountedGun(scene), AddButton(screen, "Fire", corner, kRed, "FIRE").button);
}

}  // namespace Content
