#include "content/rig/Rig.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "content/projectiles/ProjectileTemplates.h"
#include "content/rig/Intro.h"
#include "core/Tags.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/PinchToScale.h"
#include "engine/render/Light.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "player/projectiles/BulletSpawner.h"
#include "player/rig/CameraSteadier.h"
#include "player/rig/EnemyCamera.h"
#include "player/rig/PlayerBulletSpawnerPositioner.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/PlayerCameraPinchZoomController.h"
#include "player/rig/PlayerHover.h"
#include "player/rig/PlayerInputHandler.h"
#include "player/rig/PlayerMain.h"
#include "player/rig/SearchLight.h"

namespace Content {

using namespace Engine;
using namespace Player::Components;
using Settings::PlayerControllerSettings;
using Soldiers::Spawner::RedTroopSpawnHandler;

namespace {

constexpr int kPlayerPriority = 7;  // between an enemy camera's two
constexpr float kBlendSeconds = 0.9f;
constexpr float kColumnFollowSpeed = 4.5f;  // metres a second: a little faster than the allies march
constexpr float kColumnLookAhead = 5.5f;    // degrees: the crosshair rests about 13 m before the column's head
constexpr float kAimRange = 400;            // metres
constexpr float kTapTolerance = 55;         // reference pixels
constexpr LayerMask kAimLayers = ~LayerMask{Layers::kWater, Layers::kMarker};

constexpr Color kSearchLightColor = Color::Hex(0xFFEE98);
constexpr float kSearchLightAngle = 17;  // degrees: a pool about as wide as the default view
constexpr float kSearchLightRange = 400;
constexpr float kSearchLightIntensity = 1.1f;

void AddSearchLight(VirtualCamera& camera) {
    auto& light = camera.Owner().AddChild("Spot Light").Add<Light>();
    light.type = LightType::Spot;
    light.color = kSearchLightColor;
    light.spotAngle = kSearchLightAngle;
    light.range = kSearchLightRange;
    light.intensity = 0;

    auto& fader = light.Owner().Add<SearchLight>();
    fader.virtualCamera = camera;
    fader.light = light;
    fader.intensity = kSearchLightIntensity;
}

// What the player's rig and the enemy cameras have in common.
Player::PlayerMain& AddRig(Object& rig, int priority, bool night) {
    const auto settings = LoadAsset<PlayerControllerSettings>(PlayerControllerSettings::kPath);
    Object& holder = rig.AddChild("CameraHolder");
    auto& camera = holder.AddChild("VirtualCamera").Add<VirtualCamera>();
    camera.priority = priority;
    if (settings) camera.fieldOfView = settings->zoomX2;

    auto& main = rig.Add<Player::PlayerMain>();
    main.settings = settings;
    main.cameraBlendTime = kBlendSeconds;
    main.cameraFollowSpeed = kColumnFollowSpeed;

    auto& hover = rig.Add<PlayerHover>();
    hover.settings = settings;
    hover.cameraHolder = holder;

    rig.Add<CameraSteadier>().virtualCamera = camera;
    if (night) AddSearchLight(camera);

    auto& controller = rig.Add<PlayerCameraController>();
    controller.virtualCamera = camera;
    controller.lockMask = kAimLayers;
    controller.raycastRange = kAimRange;
    controller.tapTolerance = kTapTolerance;

    rig.Add<PlayerBulletSpawnerPositioner>();
    return main;
}

void AddPinchZoom(Object& rig, const Asset<PlayerControllerSettings>& settings) {
    Object& scale = rig.AddChild("PinchScale");
    scale.Add<PinchToScale>();
    auto& pinch = rig.Add<Player::PlayerCameraPinchZoomController>();
    pinch.settings = settings;
    pinch.pinchScale = scale;
}

Object& AddGun(Object& rig, std::string name) {
    Object& gun = rig.AddChild(std::move(name));
    gun.Add<Weapons::BulletSpawner>().hitLayer = kAimLayers;
    AddMuzzleFlashes(gun);
    return gun;
}

// The view rides along with the rig, which follows the column, looking a little ahead of it; it turns back to that
// once a lock is over.
void RideWithColumn(PlayerCameraController& controller) {
    controller.virtualCamera->Owner().SetLocalEulerAngles({-kColumnLookAhead, 0, 0});
}

void BuildEnemyCamera(Object& rig) {
    const auto* battle = RedTroopSpawnHandler::Instance();
    const bool night = battle && battle->missionType == Enums::MissionType::Night;
    auto& main = AddRig(rig, Player::EnemyCamera::kIdlePriority, night);
    rig.Add<Player::EnemyCamera>();
    if (battle && battle->AlliesMarch()) RideWithColumn(*rig.Get<PlayerCameraController>());

    // It sets out from where the player's rig is, and after the same column if there is one.
    if (const Object* playerRig = World::FindObject(Player::kRigName)) {
        rig.SetLocalPosition(playerRig->Position());
        rig.SetLocalRotation(playerRig->Rotation());
        if (const auto* original = playerRig->Get<Player::PlayerMain>()) main.followTargets = original->followTargets;
    }
}

}  // namespace

void BuildPlayerRig(Object& scene, const Viewpoint& viewpoint) {
    Object& eye = scene.AddChild("Main Camera");
    eye.Add<Camera>();
    eye.Add<CameraBrain>().defaultBlend.seconds = 0;  // until the level starts, a change of camera is a cut
    eye.Add<PlayerInputHandler>();

    const auto& battle = *scene.GetInChildren<RedTroopSpawnHandler>();
    Object& rig = scene.AddChild(Player::kRigName, viewpoint.focus);
    rig.SetLocalEulerAngles({0, viewpoint.yaw, 0});
    auto& main = AddRig(rig, kPlayerPriority, battle.missionType == Enums::MissionType::Night);
    AddPinchZoom(rig, main.settings);
    if (battle.AlliesMarch()) RideWithColumn(*rig.Get<PlayerCameraController>());

    auto& guns = *rig.Get<PlayerBulletSpawnerPositioner>();
    guns.bulletSpawner = AddGun(rig, "BulletSpawner");
    guns.bulletSpawner_2nd = AddGun(rig, "SecondBulletSpawner");

    if (main.settings) BuildIntro(scene, viewpoint, main, battle.AlliesMarch());
}

void RegisterRig() { Templates::Register("EnemyCamera", BuildEnemyCamera); }

}  // namespace Content
