/*
 * Watches a trigger for the player's missiles and has the UI praise the hit; it deals no damage
 * itself. The spot switches its object off when the unit above it dies, so a wreck earns no
 * praise.
 */
#include "battle/vehicles/WeakSpot.h"

#include "battle/units/SoldierEvents.h"
#include "core/Tags.h"
#include "core/events/UIEvents.h"
#include "player/projectiles/Projectiles.h"

namespace Soldiers::Vehicles {

void WeakSpot::OnEnable() {
    if (auto* events = Owner().GetInParent<SoldierEvents>()) {
        Listen(events->onDie, [this] { Owner().SetActive(false); });
    }
}

void WeakSpot::OnTriggerEnter(Engine::Collider& other) {
    const auto* shot = other.Owner().Get<Weapons::Projectiles>();
    // Both tests must pass: the player's other weapons and missiles with another tag go unnoticed.
    if (shot && shot->BulletTag() == Tags::kPlayer && shot->WeaponType() == Enums::PlayerWeaponType::Missile) {
        Events::UIEvents::ShowShotFeedback(Enums::ShotFeedbackType::PerfectShot);
    }
}

}  // namespace Soldiers::Vehicles
