#pragma once

#include "engine/scene/Template.h"
#include "ui/indicators/OffCamIndicator.h"

namespace UI::OffCamEnemyIndicator {

// Gives every enemy group that is announced an off-screen indicator and a camera of its own. The indicators
// stay within its object's rectangle, which keeps them off the controls.
class EnemyIndicatorHandler : public Engine::Component {
public:
    Engine::Template indicatorPrefab;
    Engine::Template enemyCam;

private:
    void OnEnable() override;
    void OnStart() override;

    void CreateIndicator(const SoldierGroup& units);

    Engine::Ref<Engine::Object> _camHandler;  // holds the cameras
};

// Announces the units that stand in the scene from the start: each active child is a group, of its own children.
class DefenseSoldierGroup : public Engine::Component {
private:
    void OnStart() override;
};

}  // namespace UI::OffCamEnemyIndicator
