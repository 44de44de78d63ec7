/*
 * Passes a hit on its unit to the units around it. The unit's hub supplies the radius at
 * initialisation and then reports each hit; a hit becomes an alert only if the unit lives and is
 * not on a tower, the tag is not the player's and the last alert is old enough.
 */
#include "battle/ai/AllyHitAwareness.h"

#include "core/settings/SoldierStats.h"
#include "engine/physics/Physics.h"

namespace Soldiers::Base {

using namespace Engine;

void AllyHitAwareness::OnEnable() {
    _soldier = Owner().GetInParent<SoldierBase>();
    Listen(_soldier->SoldierEvents().onInitialize, &AllyHitAwareness::SetRadius);
    Listen(_soldier->SoldierEvents().onHit, &AllyHitAwareness::TellNearbyAlly);
}

void AllyHitAwareness::SetRadius(const Settings::SoldierStats& stats) { _radius = stats.hitAwarenessRange; }

bool AllyHitAwareness::CheckIfOnTower() const {
    constexpr float kLowestTower = 2;  // metres
    constexpr float kHighestTower = 20;

    // Looks straight down for 20 metres. Ground 5 metres below means a tower; ground 1 metre
    // below, or none within 20, does not.
    const auto ground = Physics::Raycast({Owner().Position(), -kUp}, kHighestTower, groundLayer);
    return ground && ground->distance > kLowestTower;
}

void AllyHitAwareness::TellNearbyAlly(int /*damage*/, std::string_view tag) {
    // Under a hail of bullets, all but the first alert would find the same neighbours already up in arms.
    constexpr Duration kAlertInterval = Seconds(0.25f);

    if (_soldier->IsDead() || tag == Tags::kPlayer || !_nextAlert.HasPassed() || CheckIfOnTower()) return;
    _nextAlert = Deadline(kAlertInterval);
    for (const Collider* collider : Physics::OverlapSphere(Owner().Position(), _radius)) {
        if (SoldierBase* unit = SoldierBase::Of(collider->Owner())) unit->SoldierEvents().NearbyAllyHit();
    }
}

}  // namespace Soldiers::Base
