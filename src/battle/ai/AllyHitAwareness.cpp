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

    const auto ground = Physics::Raycast({Owner().Position(), -kUp}, kHighestTower, groundLayer);
    return ground && ground->distance > kLowestTower;
}

void AllyHitAwareness::TellNearbyAlly(int /*damage*/, std::string_view tag) {
    if (_soldier->IsDead() || tag == Tags::kPlayer || CheckIfOnTower()) return;
    for (const Collider* collider : Physics::OverlapSphere(Owner().Position(), _radius)) {
        if (SoldierBase* unit = SoldierBase::Of(collider->Owner())) unit->SoldierEvents().NearbyAllyHit();
    }
}

}  // namespace Soldiers::Base
