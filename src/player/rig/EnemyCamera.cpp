/*
 * Switches the view between enemy groups by raising or lowering the priority of this rig's virtual
 * camera. Each lock event reaches SetCameraPriority, which compares the locked unit with the group
 * in targets. When a unit is removed, RemoveTarget may pass the lock on by raising the same event,
 * so the camera of whichever group holds the next enemy takes over.
 */
#include "player/rig/EnemyCamera.h"

#include <limits>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/SoldierBase.h"
#include "core/events/UIEvents.h"
#include "engine/base/Log.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/PlayerHover.h"
#include "player/rig/PlayerMain.h"

namespace Player {

using namespace Engine;
using Events::UIEvents;
using Soldiers::SoldierBase;

// The player's rig may be absent, which OnStart allows for. This rig's own controller and hover
// are used without a check later, so the component turns itself off if either is lacking.
void EnemyCamera::OnCreate() {
    _camController = Owner().Get<Components::PlayerCameraController>();
    _enemyCamHover = Owner().Get<Components::PlayerHover>();
    if (const Object* playerRig = World::FindObject(kRigName)) {
        _origCamController = playerRig->Get<Components::PlayerCameraController>();
        _origCamHover = playerRig->Get<Components::PlayerHover>();
    }

    // PlayerMain has reported whatever is missing.
    if (!_camController || !_camController->Initialized() || !_enemyCamHover) SetEnabled(false);
}

void EnemyCamera::OnEnable() {
    Listen(UIEvents::onTapIndicator, &EnemyCamera::SetCameraPriority);
    Listen(UIEvents::onTapEnemy, &EnemyCamera::SetCameraPriority);
    Listen(UIEvents::onDisableIndicator, &EnemyCamera::RemoveTarget);
}

void EnemyCamera::OnStart() {
    // The controller's own start step leaves locking off, so this has to run after it.
    _camController->ResetEnemyCam();
    if (!_origCamHover || !_origCamController) return;

    // Starting from the player's pose and orbit direction keeps the two views alike when the
    // picture changes over.
    Owner().SetRotation(_origCamController->Owner().Rotation());
    _enemyCamHover->cameraHolder->SetLocalPosition(_origCamHover->cameraHolder->LocalPosition());
    _enemyCamHover->cameraHolder->SetLocalRotation(_origCamHover->cameraHolder->LocalRotation());
    _enemyCamHover->SetDirection(_origCamHover->direction);

    // This rig's controller has just announced its starting zoom, which would leave the buttons showing that step.
    const int step = _origCamController->ZoomMultiplier();
    UIEvents::Zoom(step);
    UIEvents::ZoomSelectionOverride(step);
}

void EnemyCamera::SetTarget(const std::vector<Ref<SoldierBase>>& soldiers) {
    for (const Ref<SoldierBase>& soldier : soldiers) {
        if (soldier && !soldier->IsDead()) targets.push_back(soldier);
    }
    CheckTargetCount();
}

void EnemyCamera::CheckTargetCount() {
    // Clearing empty references here lets SetCameraPriority use the front of the list without a
    // null check.
    std::erase(targets, nullptr);
    if (!targets.empty()) return;
    Owner().SetActive(false);
    UIEvents::ResetCamera();
}

void EnemyCamera::SetCameraPriority(SoldierBase* unit) {
    CheckTargetCount();
    // Ends any drag, so that the controllers turn to the new lock instead of following the finger.
    UIEvents::ResetCamera();

    const bool ours = unit && std::ranges::find(targets, Ref(*unit)) != targets.end();
    priority = ours ? kShownPriority : kIdlePriority;
    _camController->virtualCamera->priority = priority;
    // The rig is held above the first unit of the group, which need not be the one that was
    // locked.
    if (ours) _camController->StartFollowTarget(targets.front()->Owner());
}

void EnemyCamera::RemoveTarget(SoldierBase& unit) {
    using TargetLocking = Settings::PlayerControllerSettings::TargetLocking;
    // Only a camera whose group held the unit goes on, so other groups do not answer the same
    // removal.
    if (std::erase(targets, &unit) == 0) return;
    const bool automatic = _camController->Settings().targetLocking == TargetLocking::Automatic;
    // With no enemy left this passes null, which drops the camera to its idle priority.
    if (automatic && _camController->TargetSoldier() == &unit.Owner()) UIEvents::TapEnemy(FindNearestSoldier(unit));
}

SoldierBase* EnemyCamera::FindNearestSoldier(const SoldierBase& unit) {
    Log::Info("Find Nearest Soldier");
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    if (!battle) return nullptr;

    SoldierBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<SoldierBase>& other : battle->RedSoldiers()) {
        // The search covers all red soldiers, not just this group. At distances 12, 7 and 9 the
        // second is kept; on a tie the earlier one stays.
        if (!other || other == &unit || other->IsDead()) continue;
        const float distance = Distance(other->Owner().Position(), unit.Owner().Position());
        if (distance >= nearestDistance) continue;
        nearest = other.Get();
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace Player
