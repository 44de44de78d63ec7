/*
 * Plays a battle with two fingers, one on the gun and one that turns the view. Now and then Look
 * picks an enemy and taps it to lock it, or sets something to drag towards; between looks the guns
 * are worked and the drag goes on. What is locked is read back from the game's camera rig and not
 * remembered here. Marksmanship decides how quick, exact and careful all this is.
 */
#include "playtest/bots/Gunner.h"

#include <limits>

#include "battle/units/SoldierBase.h"
#include "battle/vehicles/VehicleExplode.h"
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenReader.h"
#include "player/powerups/AirDrop.h"
#include "player/rig/PlayerCameraController.h"
#include "player/weapons/Weapon.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "ui/indicators/OffCamIndicator.h"
#include "ui/weaponbuttons/WeaponButtonUI.h"

namespace Playtest {

using namespace Engine;
using Soldiers::SoldierBase;
using UI::WeaponUI::WeaponButtonUI;

namespace {

constexpr int kGunFinger = 1;
constexpr int kAimFinger = 2;

constexpr float kTooHot = 0.93f;  // of the heat meter
constexpr float kCoolEnough = 0.35f;
constexpr float kSafetyMargin = 1.2f;      // metres between a blast's edge and an ally
constexpr float kBetterThreat = 4;         // metres nearer the allies that make a change of target worth while
constexpr float kBreathingRoom = 20;       // metres to the nearest enemy that leave time for an air drop
constexpr float kOnTarget = 45;            // reference pixels from the crosshair
constexpr float kDragGain = 0.12f;         // of the remaining way, each frame
constexpr float kFastestDrag = 45;         // reference pixels a frame
constexpr float kReachableDropHeight = 9;  // metres

// With no ally left on the field this is the largest float, so every test for "too close" passes
// as far away.
float DistanceToAllies(Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const SoldierBase* ally : Allies()) {
        if (!ally->Escaped()) nearest = std::min(nearest, Distance(ally->Owner().Position(), point));
    }
    return nearest;
}

// From the crosshair, in reference pixels.
Vec2 AimError(Vec3 point) {
    // A point behind the camera projects mirrored, so its offset is turned round to make a drag go
    // the right way.
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
    return (Vec2(onScreen) - Screen::Center()) * (onScreen.z < 0 ? -1.0f : 1.0f);
}

bool IsOpenField(Vec2 point) { return Rect{{}, Screen::Size()}.Contains(point) && !EventSystem::ControlAt(point); }

// The lock belongs to the rig above the live camera. A dead target counts as none.
SoldierBase* LockedEnemy() {
    const VirtualCamera* live = VirtualCamera::Live();
    const auto* rig = live ? live->Owner().GetInParent<Player::Components::PlayerCameraController>() : nullptr;
    auto* unit = rig && rig->TargetSoldier() ? rig->TargetSoldier()->Get<SoldierBase>() : nullptr;
    return unit && !unit->IsDead() ? unit : nullptr;
}

Object* AirDropWithinReach() {
    for (const auto* drop : World::FindAll<Powerups::AirDrop>()) {
        if (!drop->IsDestroyed() && drop->Owner().Position().y < kReachableDropHeight) return &drop->Owner();
    }
    return nullptr;
}

std::optional<Vec2> IndicatorOf(const SoldierBase& enemy) {
    for (const auto* indicator : World::FindAll<UI::OffCamEnemyIndicator::OffCamIndicator>()) {
        const auto* button = indicator->Owner().GetInChildren<Button>();
        if (!button || std::count(indicator->targets.begin(), indicator->targets.end(), &enemy) == 0) continue;
        const Vec2 place = button->Owner().Position();
        // Only an indicator that a touch would really reach will do, not one with something else
        // on top.
        if (EventSystem::ControlAt(place) == button) return place;
    }
    return {};
}

float BlastRadius(const WeaponButtonUI& button) {
    return button.Owner().GetInParent<Player::Weapons::Weapon>()->GetRadius();
}

}  // namespace

Gunner::Gunner(Driver& driver, Marksmanship skill) : _driver(driver), _skill(skill), _random(driver.BotSeed()) {}

void Gunner::Act() {
    // Looks the buttons up again whenever one is missing, and tells them apart by their weapon.
    if (!_machineGun || !_launcher) {
        for (WeaponButtonUI* button : World::FindAll<WeaponButtonUI>()) {
            (button->Owner().GetInParent<Player::Weapons::Weapon>()->IsMachineGun() ? _machineGun : _launcher) = button;
        }
    }
    // Each step may run frames, in which the level may end.
    const auto inBattle = [&] { return _machineGun && _launcher && Camera::Main(); };
    if (inBattle() && _nextLook.HasPassed()) Look();
    if (inBattle()) WorkMachineGun();
    if (inBattle()) WorkLauncher();

    if (inBattle() && _dragTarget) {
        DragTowards(_dragTarget->Position() + kUp * 0.5f);
    } else {
        StopDragging();
        _driver.Frame();
    }
}

// Touches the driver only for fingers that are down, so calling it again costs no frame.
void Gunner::LiftFingers() {
    _dragTarget = nullptr;
    StopDragging();
    if (std::exchange(_holdsGun, false)) _driver.Up(kGunFinger);
}

// --- Aiming

void Gunner::Look() {
    // The spread keeps the looks from being regular: a reaction of 0.35 seconds gives 0.245 to
    // 0.455.
    _nextLook = Deadline(RealSeconds(_skill.reactionSeconds * _random.Range(0.7f, 1.3f)));
    // Drawn once a look and kept until the next, so a lapse of attention lasts a while and does
    // not flicker from frame to frame.
    _wantsToFire = _random.Chance(_skill.attention);

    const Ref<SoldierBase> enemy = ChooseEnemy();
    const bool atLeisure = !enemy || DistanceToAllies(enemy->Owner().Position()) > kBreathingRoom;
    // Only a careful player goes for an air drop, and only with no enemy within 20 metres of an
    // ally.
    _dragTarget = _skill.careful && atLeisure ? AirDropWithinReach() : nullptr;
    if (_dragTarget || !enemy || enemy == LockedEnemy()) return;

    // If the enemy can be tapped neither in the open nor by its indicator, turn the view towards
    // it.
    if (!Lock(*enemy) && enemy) _dragTarget = enemy->Owner();
}

// Ranks enemies by their metres to the nearest ally, and the lowest rank wins.
SoldierBase* Gunner::ChooseEnemy() {
    const auto enemies = Enemies();
    if (enemies.empty()) return nullptr;

    SoldierBase* locked = LockedEnemy();
    if (!_skill.careful && locked && _random.Chance(0.6f)) return locked;

    const float unsafe = _skill.careful ? BlastRadius(*_machineGun) + kSafetyMargin : 0;
    SoldierBase* choice = nullptr;
    float lowest = std::numeric_limits<float>::max();
    for (SoldierBase* enemy : enemies) {
        float rank = DistanceToAllies(enemy->Owner().Position());
        // Puts an enemy whose hit could hurt an ally behind the others without ruling it out. At 2
        // metres, if that is too near, it ranks 22 and loses to one at 15, but is still chosen
        // when alone.
        if (rank < unsafe) rank += kBreathingRoom;
        // Stops the aim from jumping about: a locked enemy at 12 metres ranks 8, so one at 9 does
        // not replace it.
        if (enemy == locked) rank -= kBetterThreat;
        if (!_skill.careful) rank *= _random.Range(0.6f, 1.6f);
        // The first enemy is taken whatever its rank, which matters when no ally is left and no
        // rank is below the limit.
        if (choice && rank >= lowest) continue;
        choice = enemy;
        lowest = rank;
    }
    return choice;
}

bool Gunner::Lock(const SoldierBase& enemy) {
    const Vec2 place = Screen::Center() + AimError(enemy.Owner().Position() + kUp);
    // The error is added after the test for open field, so a rough tap may land elsewhere.
    const auto tap = IsOpenField(place) ? place + _random.InsideUnitCircle() * _skill.tapError : IndicatorOf(enemy);
    if (!tap) return false;
    // The aiming finger must be up before the tap, and its target is kept.
    StopDragging();
    _driver.Tap(*tap);
    return true;
}

// Runs at least one frame on every path, which Act relies on to move time forward. The first call
// only puts the finger down, and later ones move it.
void Gunner::DragTowards(Vec3 point) {
    if (!_dragFinger) {
        _dragFinger = Screen::Center() + _random.InsideUnitCircle() * 250.0f;
        if (IsOpenField(*_dragFinger)) {
            _driver.Down(kAimFinger, *_dragFinger);
        } else {
            // Something covers that point, so forget it and try another at the next call.
            _dragFinger.reset();
            _driver.Frame();
        }
        return;
    }

    // The drag slows as it nears the target. At 500 pixels the step would be 60 and is cut to 45;
    // at 200 it is 24.
    const Vec2 step = AimError(point) * kDragGain;
    *_dragFinger += Normalized(step) * std::min(Length(step), kFastestDrag);
    _driver.Move(kAimFinger, *_dragFinger);

    // Out of screen, or the finger came down on an enemy and locked it instead: start a new stroke.
    if (!Rect{{}, Screen::Size()}.Contains(*_dragFinger) || LockedEnemy()) StopDragging();
}

void Gunner::StopDragging() {
    if (std::exchange(_dragFinger, std::nullopt)) _driver.Up(kAimFinger);
}

// --- Firing

std::optional<Vec3> Gunner::PointUnderFire() const {
    // A locked enemy comes first. A drag target is worth firing at only once it is near the
    // crosshair.
    if (!_wantsToFire) return {};
    if (const SoldierBase* locked = LockedEnemy()) return locked->Owner().Position();
    if (_dragTarget && Length(AimError(_dragTarget->Position())) < kOnTarget) return _dragTarget->Position();
    return {};
}

void Gunner::WorkMachineGun() {
    const auto point = PointUnderFire();
    bool hold = point.has_value() && !_machineGun->IsLocked();
    if (_skill.careful) {
        const float heat = _machineGun->fillImage->fillAmount;
        // Two thresholds keep the gun from stuttering. At a heat of 0.6 it goes on firing if it
        // has not yet passed 0.93, but stays silent if it is cooling down, until 0.35.
        _lettingGunCool = heat > (_lettingGunCool ? kCoolEnough : kTooHot);
        hold = hold && !_lettingGunCool;
    }
    // Touches only on a change, since each touch runs a frame.
    if (hold == _holdsGun) return;

    if (hold) {
        // If the button could not be reached this stays false, and the next call tries again.
        _holdsGun = _driver.Down(kGunFinger, "MachineGun");
    } else {
        _holdsGun = false;
        _driver.Up(kGunFinger);
    }
}

void Gunner::WorkLauncher() {
    const SoldierBase* locked = LockedEnemy();
    if (!_wantsToFire || !locked || _launcher->IsLocked()) return;

    const Vec3 point = locked->Owner().Position();
    const float radius = BlastRadius(*_launcher);
    // The careful player wants a good shot and 3.6 metres between blast and allies. The other
    // accepts 1.2 and fires by chance, scaled by the frame's length to about once in two seconds
    // whatever the frame step.
    if (_skill.careful) {
        const auto enemies = Enemies();
        // The locked enemy is at distance 0 and counts itself, so two means at least one more is
        // caught.
        const auto caught = std::ranges::count_if(
            enemies, [&](const SoldierBase* enemy) { return Distance(enemy->Owner().Position(), point) < radius; });
        const bool worthIt = caught >= 2 || locked->Owner().Get<Soldiers::Vehicles::VehicleExplode>();
        if (!worthIt || DistanceToAllies(point) < radius + 3 * kSafetyMargin) return;
    } else if (DistanceToAllies(point) < radius + kSafetyMargin || !_random.Chance(0.5f * Time::RealDelta())) {
        return;
    }
    _driver.Tap("Missile");
}

}  // namespace Playtest
