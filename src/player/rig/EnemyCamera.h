#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Player {

namespace Components {
class PlayerCameraController;
class PlayerHover;
}  // namespace Components

// Makes a copy of the camera rig the view of one enemy group: it takes over while one of the group is locked.
// It must come after the rig's other components, whose first-frame steps it overrules.
class EnemyCamera : public Engine::Component {
public:
    // The player's own camera ranks between these two.
    static constexpr int kIdlePriority = 5;
    static constexpr int kShownPriority = 10;

    int priority = 0;
    std::vector<Engine::Ref<Soldiers::SoldierBase>> targets;  // the group's living units

    void SetTarget(const std::vector<Engine::Ref<Soldiers::SoldierBase>>& soldiers);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void CheckTargetCount();
    void SetCameraPriority(Soldiers::SoldierBase* unit);
    void RemoveTarget(Soldiers::SoldierBase& unit);
    static Soldiers::SoldierBase* FindNearestSoldier(const Soldiers::SoldierBase& unit);

    Engine::Ref<Components::PlayerCameraController> _camController;
    Engine::Ref<Components::PlayerHover> _enemyCamHover;
    Engine::Ref<Components::PlayerCameraController> _origCamController;
    Engine::Ref<Components::PlayerHover> _origCamHover;
};

}  // namespace Player
