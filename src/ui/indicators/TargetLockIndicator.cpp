/*
 * Keeps a crosshair over the unit that was last tapped, directly or through its off-screen
 * indicator. Hiding switches off only the image, so the object goes on listening for the next tap
 * and following its target unseen.
 */
#include "ui/indicators/TargetLockIndicator.h"

#include "battle/units/BlueSoldier.h"
#include "battle/units/RedSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "engine/camera/Camera.h"

namespace UI {

using namespace Engine;

void TargetLockIndicator::OnEnable() {
    Hide();
    Listen(Events::UIEvents::onTapEnemy, &TargetLockIndicator::EnableSpecialCrosshair);
    Listen(Events::UIEvents::onTapIndicator, &TargetLockIndicator::EnableSpecialCrosshair);
    Listen(Events::BattleEvents::onSoldierDieEvent, &TargetLockIndicator::DisableSpecialCrosshair);
    Listen(Events::UIEvents::onDisableTargetLockIndicator, &TargetLockIndicator::Hide);
}

void TargetLockIndicator::OnLateUpdate() {
    constexpr Vec3 kOffset{0, 0.5f, 0};
    const Camera* camera = Camera::Main();
    if (!camera || !targetSoldier) return;
    // Aims half a unit above the soldier's origin, and drops the projected depth because the image
    // lies flat on the screen.
    Owner().SetPosition({Vec2(camera->WorldToScreenPoint(targetSoldier->Owner().Position() + kOffset)), 0});
}

void TargetLockIndicator::EnableSpecialCrosshair(Soldiers::SoldierBase* unit) {
    // A tap that brings no living unit leaves the present lock as it is.
    if (!unit || unit->IsDead()) return;
    // Whatever is neither a red nor a blue soldier gets the vehicle scale.
    const bool onFoot = dynamic_cast<Soldiers::RedSoldier*>(unit) || dynamic_cast<Soldiers::BlueSoldier*>(unit);
    Owner().SetLocalScale({onFoot ? soldierScale : vehicleScale, 0});
    targetSoldier = unit;
    Show();
}

void TargetLockIndicator::DisableSpecialCrosshair(const Soldiers::SoldierBase& unit) {
    // Deaths of other units must not end the lock.
    if (targetSoldier == &unit) Hide();
}

}  // namespace UI
