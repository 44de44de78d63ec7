#pragma once

#include <string_view>

#include "battle/units/SoldierBase.h"

namespace Soldiers::Base {

// Turns a hit on its unit into an alert for every unit close by, of either side and itself included.
class AllyHitAwareness : public Engine::Component {
public:
    Engine::LayerMask groundLayer;

    // Whether the unit stands well above the ground, from where its alert would reach nobody who could help.
    bool CheckIfOnTower() const;

private:
    void OnEnable() override;

    void SetRadius(const Settings::SoldierStats& stats);
    void TellNearbyAlly(int damage, std::string_view tag);

    Engine::Ref<SoldierBase> _soldier;
    float _radius = 0;  // metres
    Engine::Deadline _nextAlert;
};

}  // namespace Soldiers::Base
