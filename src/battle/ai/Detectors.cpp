/*
 * Turns contacts with a sensing sphere into events on the unit's hub. The base class looks up the
 * hub, the unit's tag and the sphere on creation, and switches the sphere off and on as the unit
 * dies and revives. The derived classes sort what enters or leaves and raise the matching event.
 */
#include "battle/ai/Detectors.h"

#include "battle/props/Barricade.h"
#include "battle/units/SoldierBase.h"

namespace Soldiers::Base {

using namespace Engine;

void Detector::OnCreate() {
    // Copied once, so a later change of the unit's tag would go unnoticed here.
    _soldierTag = Owner().GetInParent<SoldierBase>()->Owner().tag;
    _soldierEvents = Owner().GetInParent<SoldierEvents>();
    _collider = Owner().Get<SphereCollider>();
}

void Detector::OnEnable() {
    Listen(_soldierEvents->onDie, &Detector::DisableDetector);
    Listen(_soldierEvents->onRevive, &Detector::EnableDetector);
}

void Detector::SetRange(float range) {
    _range = range;
    Owner().Get<SphereCollider>()->SetRadius(range);  // not the cached one: the sphere may not have been active yet
}

SoldierBase* Detector::EnemyOf(const Collider& other) const {
    SoldierBase* unit = SoldierBase::Of(other.Owner());
    // Sides are told apart by tag alone. Null means that the collider belongs to no unit or to one
    // of the same side.
    return unit && unit->Owner().tag != _soldierTag ? unit : nullptr;
}

void VisualDetector::OnTriggerEnter(Collider& other) {
    if (SoldierBase* enemy = EnemyOf(other)) _soldierEvents->EnemyEnterVisualRange(*enemy);
}

void VisualDetector::OnTriggerExit(Collider& other) {
    if (SoldierBase* enemy = EnemyOf(other)) _soldierEvents->EnemyExitVisualRange(*enemy);
}

void EnemyDetector::OnTriggerEnter(Collider& other) {
    if (SoldierBase* enemy = EnemyOf(other)) _soldierEvents->EnemyEnterRange(*enemy);
    if (Props::Barricade* barricade = BarricadeOf(other)) _soldierEvents->BarricadeEnterRange(*barricade);
}

void EnemyDetector::OnTriggerExit(Collider& other) {
    if (SoldierBase* enemy = EnemyOf(other)) _soldierEvents->EnemyExitRange(*enemy);
    if (Props::Barricade* barricade = BarricadeOf(other)) _soldierEvents->BarricadeExitRange(*barricade);
}

Props::Barricade* EnemyDetector::BarricadeOf(const Collider& other) const {
    // The tag is looked for on the collider's own object, while the barricade component may sit
    // higher up.
    if (!other.Owner().HasTag(Tags::kBarricade) || _soldierTag == Tags::kBlueSoldier) return nullptr;
    return other.Owner().GetInParent<Props::Barricade>();
}

}  // namespace Soldiers::Base
