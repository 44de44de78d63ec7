/*
 * Takes passengers from boarding to their march away from the vehicle. Creation gathers the units
 * and may swap some for special troops; the unloading event runs a routine that tweens them off,
 * and the end of each tween hands the unit over to its navigation agent. The battle hears that the
 * vehicle is finished either after unloading or when the last passenger dies. A slot in the list
 * may hold a dead or vanished unit, so the later steps test each one.
 */
#include "battle/vehicles/VehiclePassengers.h"

#include <algorithm>

#include "battle/spawning/RedTroopSpawner.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierEvents.h"
#include "battle/vehicles/SoldierVehicles.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "core/utilities/ShuffleList.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "player/troops/PlayerTroopData.h"

namespace Soldiers::Vehicles {

using namespace Engine;
using namespace Events;

namespace {

// These three waits run in real time, while the wait between pairs runs in game time and stretches
// with slow motion.
constexpr Duration kIndicatorHandOver = RealSeconds(1.2f);
constexpr Duration kPassengerAnnouncement = RealSeconds(0.25f);
constexpr Duration kUnloadedAnnouncement = RealSeconds(0.5f);
constexpr float kTurnRoundTime = 0.3f;  // seconds
constexpr float kJumpOffHeight = 1;     // metres

}  // namespace

void VehiclePassengers::OnCreate() {
    for (SoldierBase* passenger : Owner().GetAllInChildren<SoldierBase>()) _soldiers.emplace_back(passenger);
    _soldierBase = Owner().GetInParent<SoldierBase>();
    // Comes after both lookups, since it changes the list and tells the vehicle about the swap.
    ReplaceRegularWithSpecial();
}

void VehiclePassengers::OnEnable() {
    if (!_soldierBase) return;
    SoldierEvents& events = _soldierBase->SoldierEvents();
    Listen(events.onVehicleUnloadPointReach, &VehiclePassengers::UnloadPassengers);
    // Ends an unloading in progress, so passengers whose turn hasn't come stay aboard. The next
    // listener lifts their protection, because UnloadEnd won't do it for them.
    Listen(events.onDie, &VehiclePassengers::StopRoutines);
    Listen(events.onDie, &VehiclePassengers::SetVulnerablePassengers);
    Listen(BattleEvents::onSoldierDieEvent, &VehiclePassengers::CheckPassengerStatus);
}

void VehiclePassengers::OnStart() {
    for (const Ref<SoldierBase>& passenger : _soldiers) {
        if (passenger) Board(*passenger);
    }
}

void VehiclePassengers::ReplaceRegularWithSpecial() {
    std::vector<Template> specials = Player::PlayerTroopData::Instance()->GetSpecialTroopRed();
    // An empty list has to leave here, as size() - 1 below would wrap round to a huge number.
    if (specials.empty()) return;
    Utilities::Helpers::ShuffleList::Shuffle(specials);
    // With 4 passengers and 3 specials, 2 are swapped; with 2 passengers and 5 specials, also 2. A
    // single special gives no swap. The limit also keeps the loop from calling front() on an empty
    // list.
    specials.resize(std::min(_soldiers.size(), specials.size() - 1));  // one of them always stays behind

    for (const Template& special : specials) {
        Object& regular = _soldiers.front()->Owner();
        const Object& copy = Instantiate(special, regular.Position(), regular.Rotation(), &Owner());
        auto* passenger = copy.Get<SoldierBase>();
        if (!passenger) continue;
        // The vehicle carries the passenger as its child, so the agent must not steer it
        // meanwhile. UnloadEnd turns it on again.
        passenger->Agent().SetEnabled(false);
        Board(*passenger);
        regular.SetActive(false);
        // Regulars leave at the front and specials join at the back: A B C D becomes C D S1 S2
        // after two swaps. So no special is replaced by a later one, and the specials get off
        // last.
        _soldiers.erase(_soldiers.begin());
        _soldiers.emplace_back(passenger);
    }
    if (auto* vehicle = dynamic_cast<SoldierVehicles*>(_soldierBase.Get())) vehicle->PassengerSwitchedToSpecial();
}

void VehiclePassengers::Board(SoldierBase& passenger) const {
    passenger.SetEffectiveSpeed(1);
    passenger.SetAttackMode(true);
    passenger.IsInvulnerable = invulnerablePassengers;
}

void VehiclePassengers::UnloadPassengers() {
    // The passengers of an AttackPassengerVehicles are its crew and stay aboard.
    if (!_soldierBase->IsDead() && !dynamic_cast<AttackPassengerVehicles*>(_soldierBase.Get())) Run(Unload());
}

Routine VehiclePassengers::Unload() {
    UIEvents::SpawnIndicator(_soldiers);
    After(kIndicatorHandOver, [this] { UIEvents::DisableIndicator(*_soldierBase); });

    for (std::size_t i = 0; i < _soldiers.size(); ++i) {
        if (!_soldiers[i] || _soldiers[i]->IsDead()) continue;
        // Even slots use the first side and go straight on to their partner; odd slots use the
        // second side and then wait. With a delay of 0.5, slots 0 and 1 leave at about 0 seconds,
        // 2 and 3 at about 0.5. A dead passenger keeps its slot, so the others don't change sides.
        const bool secondSide = i % 2 == 1;
        Disembark(*_soldiers[i], secondSide);
        co_await Seconds(secondSide ? delayBetweenSoldier : 0);
    }
    After(kUnloadedAnnouncement, [this] { BattleEvents::OnSoldierDie(*_soldierBase); });
}

void VehiclePassengers::Disembark(SoldierBase& passenger, bool secondSide) {
    // A point that isn't set falls back to this object's own position.
    const auto placeOf = [this](const Ref<Object>& point) { return (point ? *point : Owner()).Position(); };
    if (passenger.AnimHandler()) passenger.AnimHandler()->Run();
    // Set before the spawn event goes out below, so its listeners find the spawner in place.
    passenger.SetSpawner(_soldierBase->Spawner());

    Object& body = passenger.Owner();
    // The turn runs alongside the dash, and the jump follows. With the default durations UnloadEnd
    // comes 1 + 0.5 = 1.5 seconds after the start.
    Sequence(body)
        .Append(Tweens::Move(body, placeOf(secondSide ? jumpPos2 : jumpPos), runDuration))
        .Join(Tweens::LocalRotate(body, {0, rotateBackwards ? 180 : 0, 0}, kTurnRoundTime))
        .Append(Tweens::Jump(body, placeOf(secondSide ? landPos2 : landPos), kJumpOffHeight, jumpDuration))
        .OnComplete(*this, [this, &passenger] { UnloadEnd(passenger); });
    // The callback holds the passenger by reference, so the timer is set on the passenger and not
    // on this component.
    passenger.After(kPassengerAnnouncement, [&passenger] { BattleEvents::OnSoldierSpawn(passenger); });
}

void VehiclePassengers::UnloadEnd(SoldierBase& soldier) const {
    // Detaches the unit so that the vehicle no longer takes it along. This comes before the test
    // for death, so that a body is left behind too.
    soldier.Owner().SetParent(_soldierBase->Owner().Parent());
    soldier.IsInvulnerable = false;
    if (soldier.IsDead()) return;

    soldier.Agent().SetEnabled(true);
    const Spawner::RedTroopSpawner* lane = _soldierBase->Spawner();
    // An explicit target wins over the lane's end. With neither, the agent is on but gets no
    // destination here.
    if (targetDestination) {
        soldier.SetDestination(targetDestination->Position());
    } else if (lane && lane->PathEndPoint()) {
        soldier.SetDestination(Spawner::RedTroopSpawner::RandomTarget(*lane->PathEndPoint()));
    }
}

void VehiclePassengers::SetVulnerablePassengers() {
    for (const Ref<SoldierBase>& passenger : _soldiers) {
        if (passenger) passenger->IsInvulnerable = false;
    }
}

void VehiclePassengers::CheckPassengerStatus(SoldierBase& fallen) {
    // The event covers the whole battle, so other units' deaths are dropped. That includes the
    // vehicle's own report at the end of this method, which comes back here and would otherwise
    // set off the next one without end.
    if (std::find(_soldiers.begin(), _soldiers.end(), &fallen) == _soldiers.end()) return;
    // A passenger that no longer exists died long ago.
    if (std::ranges::any_of(_soldiers, [](const auto& passenger) { return passenger && !passenger->IsDead(); })) return;
    UIEvents::DisableIndicator(*_soldierBase);
    BattleEvents::OnSoldierDie(*_soldierBase);
}

}  // namespace Soldiers::Vehicles
