/*
 * Swaps a vehicle for its wreck and then sets off a blast: damage to units first, pushes to loose
 * bodies next, effects, sound and slow motion last. On a unit the death event starts it; a prop
 * has no such events, so StartExplode has to be called directly.
 */
#include "battle/vehicles/VehicleExplode.h"

#include <vector>

#include "battle/props/Shockwave.h"
#include "battle/units/SoldierBase.h"
#include "battle/units/SoldierEvents.h"
#include "battle/vehicles/ModelHandler.h"
#include "core/Tags.h"
#include "core/events/BattleEvents.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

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
    // ModelHandler finds its wreck in OnCreate, so it is asked only now, when creation is over.
    if (_modelHandler) _deformedModel = _modelHandler->DeformedModel();
    if (_deformedModel) _deformedModel->SetActive(false);
}

Routine VehicleExplode::Explode() {
    // The wreck comes on before the overlap is taken, so that its own parts can be caught and
    // pushed.
    if (_modelHandler) _modelHandler->SwitchModels(ModelHandler::kWreckLevel);
    co_await kBlastDelay;

    const Props::Shockwave blast{Owner().Position() + centerOffset, explosionForce, explosionRadius, upwardForce};
    const std::vector<Collider*> caught = blast.Overlap();
    for (const Collider* collider : caught) {
        SoldierBase* unit = SoldierBase::Of(collider->Owner());
        if (unit && !unit->IsInvulnerable) blast.Strike(unit->SoldierEvents(), Owner(), damage, Tags::kRedSoldier);
    }

    Props::Shockwave blastWithin = blast;
    blastWithin.force *= kWreckForceFactor;
    // LooseBodyOf is asked only after all strikes, so its answer takes in what they have done.
    // With an explosionForce of 300, parts of the wreck are pushed with 300 * 5 = 1500 and other
    // bodies with 300.
    for (const Collider* collider : caught) {
        const bool ownPart = _deformedModel && collider->Owner().IsWithin(*_deformedModel);
        if (Rigidbody* body = Props::LooseBodyOf(*collider)) (ownPart ? blastWithin : blast).Push(*body);
    }

    if (explosionEffects) explosionEffects->Play();
    Utilities::SoundGroupUtility::Play(soundEffect);
    Events::BattleEvents::SlowTimeScaleVehicle();
}

}  // namespace Soldiers::Vehicles
