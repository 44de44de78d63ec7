#include "battle/vehicles/VehicleExplode.h"

#include "battle/units/SoldierBase.h"
#include "battle/units/SoldierEvents.h"
#include "battle/vehicles/ModelHandler.h"
#include "core/Tags.h"
#include "core/events/BattleEvents.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Destruction.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Soldiers::Vehicles {

using namespace Engine;

namespace {

constexpr Duration kBlastDelay = Seconds(0.05f);
constexpr float kWreckForceFactor = 5;

}  // namespace

void VehicleExplode::OnCreate() {
    _soldierEvents = Owner().Get<SoldierEvents>();
    _modelHandler = Owner().GetInChildren<ModelHandler>();
}

void VehicleExplode::OnEnable() {
    if (!_soldierEvents) return;
    Listen(_soldierEvents->onDie, &VehicleExplode::StartExplode);
    Listen(_soldierEvents->onModelSwitch, &VehicleExplode::SetDefaultModel);
}

void VehicleExplode::OnStart() {
    if (_modelHandler) _deformedModel = _modelHandler->DeformedModel();
    if (_deformedModel) _deformedModel->SetActive(false);
}

Routine VehicleExplode::Explode() {
    if (_modelHandler) _modelHandler->SwitchModels(ModelHandler::kWreckLevel);
    co_await kBlastDelay;

    const Vec3 center = Owner().Position() + centerOffset;
    const auto caught = Physics::OverlapSphere(center, explosionRadius);
    for (const Collider* collider : caught) Damage(*collider);
    for (const Collider* collider : caught) Push(*collider, center);

    if (explosionEffects) explosionEffects->Play();
    Utilities::SoundGroupUtility::Play(soundEffect);
    Events::BattleEvents::SlowTimeScaleVehicle();
}

void VehicleExplode::Damage(const Collider& collider) {
    SoldierBase* unit = SoldierBase::Of(collider.Owner());
    if (!unit || unit->IsInvulnerable) return;
    unit->SoldierEvents().Impact(Owner(), explosionForce, explosionRadius, upwardForce);
    unit->SoldierEvents().Hit(damage, Tags::kRedSoldier);
}

void VehicleExplode::Push(const Collider& collider, Vec3 center) const {
    Rigidbody* body = collider.Body();
    if (!body || collider.Owner().Get<Fragment>()) return;
    const bool ownPart = _deformedModel && collider.Owner().IsWithin(*_deformedModel);
    body->AddExplosionForce(explosionForce * (ownPart ? kWreckForceFactor : 1), center, explosionRadius, upwardForce);
}

}  // namespace Soldiers::Vehicles
