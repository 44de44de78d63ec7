/*
 * Turns drags into a limited yaw and pitch for a mounted gun, and runs the show of its firing.
 * OnDrag keeps the last movement, and OnUpdate adds it to the angles that base, body and camera
 * then ease towards. Shoot sets barrel and belt rolling; the barrel's tween calls RequestShot on
 * its updates, while a routine throws out shells until StopShoot clears _isShooting. Shells come
 * from a pool and count as spare again once they have deactivated themselves.
 */
#include "player/weapons/FirstPersonMachineGun.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/events/InputEvents.h"
#include "core/events/LevelEvents.h"
#include "core/utilities/CustomLogger.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "player/rig/PlayerInputHandler.h"
#include "player/weapons/Weapon.h"

namespace Player::Weapons {

using namespace Engine;
using Components::PlayerInputHandler;
using Utilities::SoundGroupUtility;

namespace {

// The old tween goes first, so that spin-up and spin-down never turn the same wheel together. The
// turn is relative, so it starts from whatever angle the wheel has reached.
Tween RollOnce(Object& wheel, TweenTiming timing) {
    Tweens::Kill(wheel);
    return Tweens::LocalRotate(wheel, {0, 0, 360}, timing, RotateMode::Beyond360).Relative();
}

// Covers a share of the remaining angle each frame, so the part slows as it arrives: a speed of 10
// and a frame of 0.02 s give a fifth of what is left.
void TurnTowards(const Ref<Object>& part, Quat rotation, float speed) {
    if (part) part->SetLocalRotation(Slerp(part->LocalRotation(), rotation, speed * Time::Delta()));
}

}  // namespace

void FirstPersonMachineGun::OnEnable() {
    const auto slots = World::FindAll<Weapon>();
    const auto slot = std::ranges::find_if(slots, &Weapon::IsMachineGun);
    // Without a machine-gun slot the gun still rolls and throws shells, but asks for no shots and
    // plays no sound.
    _weapon = slot == slots.end() ? nullptr : *slot;
    while (std::ssize(_shells) < initialShellCount) AddShell();

    Listen(PlayerInputHandler::OnTap, [this] { _isMovingCamera = true; });
    Listen(PlayerInputHandler::OnDrag, &FirstPersonMachineGun::OnDrag);
    Listen(PlayerInputHandler::OnRelease, [this] { _isMovingCamera = false; });
    Listen(Events::LevelEvents::onLevelStarted, [this] { _levelStarted = true; });
}

void FirstPersonMachineGun::OnDisable() {
    _isMovingCamera = false;
    if (_isShooting) StopShoot();
}

// --- Aiming

void FirstPersonMachineGun::OnDrag(Vec2 position) {
    if (_isMovingCamera) _input = position - PlayerInputHandler::LastInputPos();
}

void FirstPersonMachineGun::OnUpdate() {
    if (!_isMovingCamera || !settings) return;
    const Settings::FPSWeaponSettings& aim = settings->fpsWeaponSettings;
    const Vec2 turn = _input * aim.sensitivity * Time::Delta();
    // The angles are limited, not the finished rotations, so a drag back from a limit takes effect
    // at once. With a sensitivity of 5, 20 pixels over 0.02 s add 2 degrees.
    _horizontal = std::clamp(_horizontal + turn.x, aim.horizontalLimit.x, aim.horizontalLimit.y);
    _vertical = std::clamp(_vertical - turn.y, aim.verticalLimit.x, aim.verticalLimit.y);
    _horizontalRotation = AngleAxis(_horizontal, kUp);
    _verticalRotation = AngleAxis(_vertical, kRight);

    TurnTowards(partBase, _horizontalRotation, aim.rotationSpeed);
    TurnTowards(partBody, _verticalRotation, aim.rotationSpeed);
    // Yaw times pitch, in this order, keeps the camera's horizon level; the other way round would
    // roll it.
    TurnTowards(cameraTransform, _horizontalRotation * _verticalRotation, aim.cameraFollowSpeed);
}

// --- Firing

void FirstPersonMachineGun::KeyboardInput() {
    if (!_levelStarted) {
        if (std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0) StartLevel();
        // Space does nothing before the start, not even in the frame of the touch that starts the
        // level.
        return;
    }
    if (Input::KeyWentDown(Key::Space)) Shoot();
    if (Input::KeyWentUp(Key::Space)) StopShoot();
}

void FirstPersonMachineGun::StartLevel() {
    _levelStarted = true;
    if (Managers::Data::DataManager::Instance()->Progress().LevelCount() == 1) Events::LevelEvents::LevelStarted();
}

void FirstPersonMachineGun::Shoot() {
    _isShooting = true;
    RollOnce(*barrel, barrelStart)
        .Loops(kForever, LoopType::Incremental)
        .OnUpdate(*this, &FirstPersonMachineGun::RequestShot);
    RollOnce(*ammoBelt, ammoBeltStart).Loops(kForever, LoopType::Incremental);

    StopRoutines();  // that of a burst just ended may still be waiting, and would double the shells
    Run(EjectShells());
    if (_weapon) SoundGroupUtility::Play(_weapon->Stats().soundEffects.shootSound);
    CustomLogger::Log(*this, "Shooting");
}

void FirstPersonMachineGun::StopShoot() {
    _isShooting = false;
    // This also ends the firing tween, and with it the requests for shots.
    if (barrel) RollOnce(*barrel, barrelEnd);
    if (ammoBelt) Tweens::Kill(*ammoBelt);
    Events::InputEvents::StopShoot();
    if (_weapon) SoundGroupUtility::Stop(_weapon->Stats().soundEffects.shootSound);
}

void FirstPersonMachineGun::RequestShot() {
    if (_weapon) Events::InputEvents::StartShoot(*_weapon);
}

Routine FirstPersonMachineGun::EjectShells() {
    while (_isShooting) {
        Object& shell = TakeShell();
        // Placed before it is activated, because a shell is thrown as it wakes.
        shell.SetPosition(shellOrigin->Position());
        shell.SetRotation(shellOrigin->Rotation());
        shell.SetActive(true);
        co_await Seconds(bulletShellInterval);
    }
}

Object& FirstPersonMachineGun::TakeShell() {
    // By default a shell is out for 1.5 s and one leaves every 0.2 s, so about 8 fly at once and
    // the first 20 suffice. The pool grows when none is spare.
    const auto spare = std::ranges::find_if(_shells, [](const Ref<Object>& one) { return one && !one->ActiveSelf(); });
    return spare == _shells.end() ? AddShell() : **spare;
}

Object& FirstPersonMachineGun::AddShell() {
    // Created inactive, so that it counts as spare until it is taken.
    return *_shells.emplace_back(
        Instantiate(bulletShellPrefab, shellHolder.Get(), [](Object& shell) { shell.SetActive(false); }));
}

// --- BulletShell

void BulletShell::OnCreate() { _rigidbody = Owner().Get<Rigidbody>(); }

void BulletShell::OnEnable() {
    if (_rigidbody) {
        _rigidbody->AddForce(force);
        _rigidbody->AddTorque(torque);
    }
    _pendingDisable = After(Seconds(disableDelay), &BulletShell::Disable);
}

void BulletShell::OnDisable() {
    // A timer left running would cut short the shell's next flight, and leftover velocity would
    // add to its next throw.
    _pendingDisable.Cancel();
    if (_rigidbody) _rigidbody->SetVelocity(kZero);
    Owner().SetRotation({});
}

}  // namespace Player::Weapons
