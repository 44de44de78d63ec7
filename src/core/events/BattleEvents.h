/*
 * Lets the parts of a battle inform one another without direct calls: one part calls a function
 * here, which raises an event, and other parts listen on that event. The struct itself remembers
 * nothing, so what a listener needs must come in the argument or from elsewhere.
 */
#pragma once

#include "engine/base/Event.h"

namespace Props {
// Declared and not included, since a reference needs no full type here. A handler that looks
// inside the barricade must include its header.
class Barricade;
}

namespace Soldiers {
class SoldierBase;
}

namespace Events {

// What happens on the battlefield.
struct BattleEvents {
    // Deleted because an instance would have no data of its own.
    BattleEvents() = delete;

    // With inline the header can define the event itself: the source files that include it share
    // this one object, and no .cpp file is needed.
    static inline Engine::Event<Soldiers::SoldierBase&> onSoldierSpawnEvent;
    // Handlers get the unit by reference. It cannot be null, but the reference does not keep the
    // unit alive after the call.
    static inline Engine::Event<Soldiers::SoldierBase&> onSoldierDieEvent;
    static inline Engine::Event<Soldiers::SoldierBase&> onSoldierDisableEvent;  // a dead enemy has faded out
    static inline Engine::Event<Soldiers::SoldierBase&> onSoldierEscapeEvent;   // an ally has boarded
    static inline Engine::Event<> onReviveBlueSoldiers;
    static inline Engine::Event<> onUpgradeBlueSoldiers;  // an allied column is complete
    static inline Engine::Event<> onEnemyGroupEliminated;
    static inline Engine::Event<> onCameraShakeWeakEvent;
    static inline Engine::Event<> onCameraShakeMediumEvent;
    static inline Engine::Event<int> onInitWaves;  // how many waves the level has
    static inline Engine::Event<> onStartWave;
    static inline Engine::Event<> onNexWave;
    static inline Engine::Event<> onEndWave;                             // not raised for the last wave
    static inline Engine::Event<> onPlayerShoot;                         // once for each press that fires
    static inline Engine::Event<Soldiers::SoldierBase&> onFriendlyFire;  // the player has killed this unit
    static inline Engine::Event<> onSlowTimeScaleVehicle;
    static inline Engine::Event<int> onSlowTimeScaleSoldier;
    static inline Engine::Event<> onEscapeSequence;  // every surviving ally is aboard
    static inline Engine::Event<Props::Barricade&> onBarricadeDestroy;

    static void OnSoldierSpawn(Soldiers::SoldierBase& unit) { onSoldierSpawnEvent.Raise(unit); }
    // Raises its one event and nothing more. A caller that has to report both the death and the
    // later fade-out calls this and OnSoldierDisable in turn.
    static void OnSoldierDie(Soldiers::SoldierBase& unit) { onSoldierDieEvent.Raise(unit); }
    static void OnSoldierDisable(Soldiers::SoldierBase& unit) { onSoldierDisableEvent.Raise(unit); }
    static void OnSoldierEscape(Soldiers::SoldierBase& unit) { onSoldierEscapeEvent.Raise(unit); }
    static void ReviveBlueSoldiers() { onReviveBlueSoldiers.Raise(); }
    static void UpgradeBlueSoldiers() { onUpgradeBlueSoldiers.Raise(); }
    static void EnemyGroupEliminated() { onEnemyGroupEliminated.Raise(); }
    static void OnCameraShakeWeak() { onCameraShakeWeakEvent.Raise(); }
    static void OnCameraShakeMedium() { onCameraShakeMediumEvent.Raise(); }
    static void InitWaves(int waveCount) { onInitWaves.Raise(waveCount); }
    static void OnStartWave() { onStartWave.Raise(); }
    // Its listeners are found under onNexWave.
    static void OnNextWave() { onNexWave.Raise(); }
    static void OnEndWave() { onEndWave.Raise(); }
    static void OnPlayerShoot() { onPlayerShoot.Raise(); }
    static void FriendlyFire(Soldiers::SoldierBase& unit) { onFriendlyFire.Raise(unit); }
    static void SlowTimeScaleVehicle() { onSlowTimeScaleVehicle.Raise(); }
    static void SlowTimeScaleSoldier(int count) { onSlowTimeScaleSoldier.Raise(count); }
    static void EscapeSequence() { onEscapeSequence.Raise(); }
    static void BarricadeDestroy(Props::Barricade& barricade) { onBarricadeDestroy.Raise(barricade); }
};

}  // namespace Events
