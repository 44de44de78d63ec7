#include "player/rig/PlayerCameraController.h"

#include "battle/spawning/EscapeHelicopter.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/SoldierBase.h"
#include "core/Tags.h"
#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "player/rig/PlayerInputHandler.h"

namespace Player::Components {

using namespace Engine;
using Events::BattleEvents;
using Events::LevelEvents;
using Events::UIEvents;
using Soldiers::SoldierBase;
using Soldiers::Spawner::RedTroopSpawnHandler;

namespace {

constexpr int kFirstZoomingLevel = 3;
constexpr Vec3 kTargetOffsetSoldier{0, 0.5f, 0};
constexpr float kLockGlideRate = 4;  // share of the remaining way, per second
constexpr float kZoomFollowRate = 60;
constexpr float kTapRange = 150;     // metres
constexpr float kFollowHeight = 50;  // metres
constexpr float kFollowSeconds = 2;

bool IsEarlyLevel() { return Managers::Data::DataManager::Instance()->Progress().LevelCount() < kFirstZoomingLevel; }

float ForStep(int multiplier, float x1, float x2, float x3) { return multiplier == 1 ? x1 : multiplier == 2 ? x2 : x3; }

float Limited(float degrees, Vec2 limit) { return std::min(std::max(degrees, limit.x), limit.y); }

// A fingertip is wider than a soldier, so a tap beside one means the living enemy whose middle is nearest on screen.
SoldierBase* EnemyBeside(const Camera& camera, Vec2 position, float tolerance) {
    const auto* battle = RedTroopSpawnHandler::Instance();
    if (!battle) return nullptr;

    SoldierBase* nearest = nullptr;
    for (const Ref<SoldierBase>& enemy : battle->RedSoldiers()) {
        if (!enemy || enemy->IsDead()) continue;
        const Vec3 onScreen = camera.WorldToScreenPoint(enemy->Owner().Position() + kUp);
        const float miss = Distance(Vec2(onScreen), position);
        if (onScreen.z <= 0 || onScreen.z > kTapRange || miss >= tolerance) continue;
        nearest = enemy.Get();
        tolerance = miss;
    }
    return nearest;
}

}  // namespace

Object& PlayerCameraController::VirtualCam() const { return virtualCamera->Owner(); }

void PlayerCameraController::OnEnable() {
    if (!Ready()) return;
    using Self = PlayerCameraController;

    Listen(UIEvents::onZoom, &Self::Zoom);
    Listen(UIEvents::onZoomSelectionOverride, &Self::UpdateSensitivity);
    Listen(UIEvents::onPinchZoom, &Self::SetFOV);
    Listen(UIEvents::onInitZoomSlide, &Self::InitFOV);
    Listen(UIEvents::onZoomSlide, &Self::SetFOV);
    Listen(UIEvents::onSensitivityOverride, &Self::SensitivityOverride);
    if (!IsEarlyLevel()) Listen(UIEvents::onTriggerNextWave, &Self::SetDefaults);

    Listen(PlayerInputHandler::OnTap, &Self::OnTap);
    Listen(PlayerInputHandler::OnDrag, &Self::OnDrag);
    Listen(PlayerInputHandler::OnRelease, &Self::OnRelease);

    Listen(BattleEvents::onCameraShakeWeakEvent, &Self::OnShakeWeak);
    Listen(BattleEvents::onCameraShakeMediumEvent, &Self::OnShakeMedium);
    Listen(BattleEvents::onStartWave, &Self::OnWaveStarted);
    Listen(BattleEvents::onEndWave, &Self::OnWaveEnded);
    Listen(BattleEvents::onReviveBlueSoldiers, &Self::OnRevive);
    Listen(BattleEvents::onEscapeSequence, &Self::FocusToObject);

    if (!isLockOnTutorial) Listen(LevelEvents::onLevelStarted, &Self::SetDefaults);
    Listen(LevelEvents::onLevelCompleted, &Self::OnLevelEnded);
    Listen(LevelEvents::onLevelFailed, &Self::OnLevelEnded);

    Listen(UIEvents::onResetCamera, &Self::ResetInputs);
    Listen(UIEvents::onTapEnemy, &Self::SetTargetSoldier);
    Listen(UIEvents::onTapIndicator, &Self::SetTargetSoldier);
}

void PlayerCameraController::OnStart() {
    if (!Ready()) return;
    _canLock = false;
    _earlyLevel = IsEarlyLevel();
    const auto* battle = RedTroopSpawnHandler::Instance();
    _ridesWithColumn = battle && battle->AlliesMarch();
    _restRotation = VirtualCam().LocalRotation();
    InitZoom(Settings().startingZoom);
    FindLockPoint();
}

void PlayerCameraController::OnLateUpdate() {
    if (!Ready()) return;
    if (_movingCamera) {
        MoveCamera();
        return;
    }
    LockCamera();

    // Signed angles, so that a view just past the left or upper limit is clamped to that limit and not the opposite.
    const Vec3 angles = VirtualCam().LocalEulerAngles();
    _horizontal = DeltaAngle(0, angles.y);
    _vertical = DeltaAngle(0, angles.x);
}

void PlayerCameraController::SetDefaults() {
    SetLockAndControl(true);
    InitZoom(Settings().defaultZoom);
}

// --- Aim

void PlayerCameraController::OnTap(Vec2 position) {
    if (isWeaponTutorial || !_canControlCamera || EnemyClicker(position)) return;
    _targetSoldier = nullptr;
    _backToColumn = false;  // the player looks about, and the view stays where the finger leaves it
    UIEvents::DisableTargetLockIndicator();
    StopRoutines();
    _touchingScreen = true;
}

void PlayerCameraController::OnDrag(Vec2 position) {
    if (isWeaponTutorial || !_canControlCamera || !_touchingScreen) return;
    _movingCamera = true;
    _input = position - PlayerInputHandler::LastInputPos();
}

void PlayerCameraController::OnRelease() {
    if (!isWeaponTutorial) _touchingScreen = _movingCamera = false;
}

// The view is about to turn to a new lock, which ends any drag: the camera glides there from where it points.
void PlayerCameraController::ResetInputs() {
    _touchingScreen = _movingCamera = false;
    _input = {};
}

void PlayerCameraController::MoveCamera() {
    const auto& settings = Settings();
    const Vec2 turn = _input * _sensitivity * Time::Delta();
    _horizontal = Limited(_horizontal + turn.x, settings.horizontalLimit);
    _vertical = Limited(_vertical - turn.y, _earlyLevel ? settings.earlyLevelVerticalLimit : settings.verticalLimit);

    Object& camera = VirtualCam();
    const Quat targetRotation = Euler(_vertical, _horizontal, camera.LocalEulerAngles().z);
    Tweens::Kill(camera);
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), targetRotation, settings.cameraSmoothness * Time::Delta()));

    // Yawing inside the pitched holder has tilted the horizon.
    const Vec3 worldAngles = camera.EulerAngles();
    camera.SetEulerAngles({worldAngles.x, worldAngles.y, 0});
    FindLockPoint();
}

void PlayerCameraController::LockCamera() {
    if (!_canLock) return;
    if (HoldsOnTarget()) {
        const Vec3 aimPoint = _targetSoldier->Position() + kTargetOffsetSoldier;
        _lockPosition = Lerp(_lockPosition, aimPoint, kLockGlideRate * Time::Delta());
    } else if (_ridesWithColumn) {
        // Held on a spot of ground, the view would turn back as the rig moves on; it keeps its bearing instead.
        FindLockPoint();
        if (_backToColumn) TurnBackToColumn();
    }
    VirtualCam().LookAt(_lockPosition);
}

// After a lock the view glides back to where the rig set it, ahead of the column, as it glided to the target.
void PlayerCameraController::TurnBackToColumn() {
    const Object& camera = VirtualCam();
    const Quat rest = camera.Parent() ? camera.Parent()->Rotation() * _restRotation : _restRotation;
    if (const auto hit = Physics::Raycast({camera.Position(), rest * kForward}, raycastRange, lockMask)) {
        _lockPosition = Lerp(_lockPosition, hit->point, kLockGlideRate * Time::Delta());
    }
}

// Where the rig stands still, the view may rest on a fallen enemy; one that the column is passing would drag it round.
bool PlayerCameraController::HoldsOnTarget() const {
    if (!_targetSoldier) return false;
    const auto* unit = _ridesWithColumn ? _targetSoldier->Get<SoldierBase>() : nullptr;
    return !unit || !unit->IsDead();
}

void PlayerCameraController::FindLockPoint() {
    const Ray aim{VirtualCam().Position(), VirtualCam().Forward()};
    if (const auto hit = Physics::Raycast(aim, raycastRange, lockMask)) _lockPosition = hit->point;
}

// --- Target lock

bool PlayerCameraController::EnemyClicker(Vec2 position) const {
    using TargetLocking = ::Settings::PlayerControllerSettings::TargetLocking;
    const Camera* camera = Camera::Main();
    if (!camera || Settings().targetLocking == TargetLocking::Disabled) return false;

    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), kTapRange, lockMask);
    SoldierBase* unit = hit ? hit->collider->Owner().GetInParent<SoldierBase>() : nullptr;
    if (!unit) unit = EnemyBeside(*camera, position, tapTolerance);
    if (!unit || !unit->Owner().HasTag(Tags::kRedSoldier) || unit->IsDead()) return false;

    UIEvents::TapEnemy(unit);
    return true;
}

void PlayerCameraController::SetTargetSoldier(SoldierBase* unit) {
    if (!unit) return;
    _targetSoldier = unit->Owner();
    _backToColumn = true;
}

void PlayerCameraController::FocusToObject() {
    const auto* battle = RedTroopSpawnHandler::Instance();
    if (!battle || !battle->EscapeHelicopter()) return;
    _targetSoldier = battle->EscapeHelicopter()->Owner();
    // The level is over and the finger can no longer steer, so a drag that is still going on would hide the flight.
    _touchingScreen = _movingCamera = false;
}

void PlayerCameraController::StartFollowTarget(Object& target) {
    if (const auto* battle = RedTroopSpawnHandler::Instance(); !battle || battle->AlliesMarch()) return;

    // An earlier sequence or a shake would pull the rig back, and then let go of it with a jolt.
    StopRoutines();
    Tweens::Kill(Owner());
    Run(FollowTarget(target));
}

Routine PlayerCameraController::FollowTarget(Ref<Object> target) {
    float remaining = kFollowSeconds;
    while (remaining > 0 && target) {
        remaining -= Time::Delta();
        Owner().SetLocalPosition(Flat(target->Position()) + kUp * kFollowHeight);
        co_await NextFrame();
    }
}

void PlayerCameraController::Shake(const ::Settings::CameraShakeSettings& shake) {
    Tweens::Kill(Owner());
    Tweens::ShakePosition(Owner(), {kOne * shake.strength, shake.vibrato, shake.randomness}, shake.tween);
}

// --- Zoom

int PlayerCameraController::GetZoom(ZoomStep zoom) { return zoom == ZoomStep::x1 ? 1 : zoom == ZoomStep::x2 ? 2 : 3; }

void PlayerCameraController::InitZoom(ZoomStep zoom) {
    Zoom(GetZoom(IsEarlyLevel() ? ZoomStep::x2 : zoom));
    UIEvents::ZoomSelectionOverride(_zoomMultiplier);
}

void PlayerCameraController::Zoom(int multiplier) {
    _zoomMultiplier = multiplier;
    UpdateSensitivity(multiplier);
    UpdateFOV(ForStep(multiplier, Settings().zoomX1, Settings().zoomX2, Settings().zoomX3));
}

void PlayerCameraController::UpdateSensitivity(int multiplier) {
    _sensitivity = ForStep(multiplier, Settings().sensitivity1x, Settings().sensitivity2x, Settings().sensitivity3x);
}

void PlayerCameraController::UpdateFOV(float fov) {
    Tweens::To(*virtualCamera, virtualCamera->fieldOfView, fov, Settings().zoomDuration);
}

void PlayerCameraController::SetFOV(float fov) {
    virtualCamera->fieldOfView = Lerp(virtualCamera->fieldOfView, fov, kZoomFollowRate * Time::Delta());
}

void PlayerCameraController::InitFOV(float fov) { virtualCamera->fieldOfView = fov; }

}  // namespace Player::Components
