/*
 * Answers the announcement of an enemy group with an indicator under its own object and a camera
 * under a holder, both given the same units. DefenseSoldierGroup raises that announcement for
 * units placed in the scene, so they take the same path.
 */
#include "ui/indicators/EnemyIndicatorHandler.h"

#include "battle/units/BlueSoldier.h"
#include "core/events/UIEvents.h"
#include "player/rig/EnemyCamera.h"

namespace UI::OffCamEnemyIndicator {

using namespace Engine;

void EnemyIndicatorHandler::OnEnable() {
    Listen(Events::UIEvents::onSpawnIndicator, &EnemyIndicatorHandler::CreateIndicator);
}

void EnemyIndicatorHandler::OnStart() { _camHandler = Owner().SceneRoot().AddChild("EnemyCameraHandler"); }

void EnemyIndicatorHandler::CreateIndicator(const SoldierGroup& units) {
    // The first unit decides the side for the whole group, and the empty test has to precede
    // front().
    if (units.empty() || dynamic_cast<Soldiers::BlueSoldier*>(units.front().Get())) return;
    if (auto* indicator = Instantiate(indicatorPrefab, &Owner()).Get<OffCamIndicator>()) indicator->SetTarget(units);

    // A group may be announced before OnStart() has made the holder; its camera then goes to the
    // scene's root.
    Object& cameras = _camHandler ? *_camHandler : Owner().SceneRoot();
    if (auto* camera = Instantiate(enemyCam, &cameras).Get<Player::EnemyCamera>()) camera->SetTarget(units);
}

void DefenseSoldierGroup::OnStart() {
    for (const Object* group : Owner().Children()) {
        if (!group->ActiveSelf()) continue;
        SoldierGroup soldiers;
        for (const Object* member : group->Children()) {
            // Children without a soldier component are passed over. A group left with no units is
            // still announced, and CreateIndicator() drops it.
            if (auto* unit = member->Get<Soldiers::SoldierBase>()) soldiers.emplace_back(unit);
        }
        Events::UIEvents::SpawnIndicator(soldiers);
    }
}

}  // namespace UI::OffCamEnemyIndicator
