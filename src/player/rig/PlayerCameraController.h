#pragma once

#include "engine/scene/Layer.h"
#include "player/rig/PlayerComponent.h"

namespace Engine {
class VirtualCamera;
}

namespace Soldiers {
class SoldierBase;
}

namespace Player::Components {

// Points a rig's virtual camera. A dragging finger turns it; otherwise it looks at the lock point, which glides after
// the locked enemy. Every rig has one, and all of them hear the same touches and locks.
class PlayerCameraController : public Base::PlayerComponent {
public:
    using ZoomStep = ::Settings::PlayerControllerSettings::Zoom;

    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::LayerMask lockMask;     // what the aim ray and the tap ray hit
    float raycastRange = 0;         // metres, of the aim ray
    float tapTolerance = 0;         // reference pixels by which a tap may miss an enemy and still lock it
    bool isWeaponTutorial = false;  // ignores every touch
    bool isLockOnTutorial = false;  // the level's start leaves lock and control off

    Engine::Object& VirtualCam() const;
    Engine::Object* TargetSoldier() const { return _targetSoldier.Get(); }
    int ZoomMultiplier() const { return _zoomMultiplier; }

    void ResetEnemyCam() { SetLockAndControl(true); }
    void EnableCameraAfterLockOnTutorial() { SetLockAndControl(true); }
    void DisableCameraOnLockOnTutorial() { SetLockAndControl(false); }

    // Holds the rig above the target for a moment, in missions where it has no column to follow.
    void StartFollowTarget(Engine::Object& target);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    bool Ready() const { return Initialized() && virtualCamera; }
    void SetLockAndControl(bool on) { _canLock = _canControlCamera = on; }
    void SetDefaults();
    void OnWaveStarted() { _canControlCamera = true; }
    void OnWaveEnded() { _canControlCamera = false; }
    void OnRevive() { _canControlCamera = true; }
    void OnLevelEnded() { _canControlCamera = false; }

    // Aim
    void OnTap(Engine::Vec2 position);
    void OnDrag(Engine::Vec2 position);
    void OnRelease();
    void ResetInputs();
    void MoveCamera();
    void LockCamera();
    bool HoldsOnTarget() const;
    void TurnBackToColumn();
    void FindLockPoint();

    // Target lock
    bool EnemyClicker(Engine::Vec2 position) const;
    void SetTargetSoldier(Soldiers::SoldierBase* unit);
    void FocusToObject();
    Engine::Routine FollowTarget(Engine::Ref<Engine::Object> target);
    void OnShakeWeak() { Shake(Settings().cameraShakeWeak); }
    void OnShakeMedium() { Shake(Settings().cameraShakeMedium); }
    void Shake(const ::Settings::CameraShakeSettings& shake);

    // Zoom
    static int GetZoom(ZoomStep zoom);
    void InitZoom(ZoomStep zoom);
    void Zoom(int multiplier);
    void UpdateSensitivity(int multiplier);
    void SensitivityOverride(float value) { _sensitivity = value; }
    void UpdateFOV(float fov);
    void SetFOV(float fov);
    void InitFOV(float fov);

    bool _canLock = false;
    bool _canControlCamera = false;
    bool _touchingScreen = false;  // from a tap on no enemy until its release
    bool _movingCamera = false;    // from the first drag until the release
    bool _earlyLevel = false;
    bool _ridesWithColumn = false;  // the rig follows the allies' column, so a point on the ground falls behind
    bool _backToColumn = true;      // there, once nothing is held, the view turns ahead of the column again

    Engine::Vec2 _input;    // the last drag step, in pixels; it keeps acting while the finger rests
    float _horizontal = 0;  // yaw and pitch within the camera holder, in degrees
    float _vertical = 0;
    float _sensitivity = 0;
    int _zoomMultiplier = 0;

    Engine::Vec3 _lockPosition;
    Engine::Quat _restRotation;  // the camera's within its holder, as the rig set it up
    Engine::Ref<Engine::Object> _targetSoldier;
};

}  // namespace Player::Components
