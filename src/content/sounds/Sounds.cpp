/*
 * Turns game events into sounds. BuildSoundStage adds one AudioManager, loads its banks and binds
 * it to the event hubs, after which a raised event plays a named sound group. Most cues play a
 * fixed group through Cue; deaths and spawns look at the unit first.
 */
#include "content/sounds/Sounds.h"

#include "battle/ai/ZombieAttack.h"
#include "battle/units/SoldierCharacter.h"
#include "core/Tags.h"
#include "core/events/BattleEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/PowerupEvents.h"
#include "core/events/UIEvents.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundRecipe.h"

namespace Content {

using namespace Engine;
using namespace Events;

namespace {

// The event's arguments are ignored. The handler keeps only the pointer to the group's name, so
// pass a string literal or something else that outlives the binding, as the manager must too.
template <class... Args>
void Cue(AudioManager& audio, Event<Args...>& event, const char* group) {
    audio.Bind(event, [&audio, group] { audio.Play(group); });
}

bool IsZombie(const Object& unit) { return unit.Get<Soldiers::Zombie::ZombieAttack>() != nullptr; }

// A vehicle's death is its explosion, which has a sound of its own.
void PlayDeath(AudioManager& audio, const Object& unit) {
    if (!unit.Get<Soldiers::SoldierCharacter>()) return;
    // The side is tested before the kind, so a zombie tagged as a blue soldier would sound like an
    // ally.
    if (unit.HasTag(Tags::kBlueSoldier)) return audio.Play("AllyDeath");
    audio.Play(IsZombie(unit) ? "ZombieDeath" : "EnemyDeath");
}

}  // namespace

void BuildSoundStage(Object& stage) {
    auto& audio = stage.Add<AudioManager>();
    for (const std::string& bank : ListAssets("sounds")) audio.banks.push_back(LoadAsset<SoundBank>("sounds/" + bank));
    audio.playlist = {"Ridge"};

    audio.Bind(BattleEvents::onSoldierDieEvent,
               [&audio](const Soldiers::SoldierBase& unit) { PlayDeath(audio, unit.Owner()); });
    audio.Bind(BattleEvents::onSoldierSpawnEvent, [&audio](const Soldiers::SoldierBase& unit) {
        if (IsZombie(unit.Owner())) audio.Play("ZombieGroan");
    });
    Cue(audio, BattleEvents::onStartWave, "WaveStart");
    Cue(audio, BattleEvents::onEndWave, "WaveCleared");
    Cue(audio, BattleEvents::onFriendlyFire, "FriendlyFire");
    Cue(audio, BattleEvents::onReviveBlueSoldiers, "Revive");
    Cue(audio, LevelEvents::onLevelFailed, "Loss");
    Cue(audio, UIEvents::onTapEnemy, "TargetLock");
    Cue(audio, UIEvents::onTapIndicator, "TargetLock");
    Cue(audio, CurrencyEvents::onSpendGold, "Purchase");
    Cue(audio, CurrencyEvents::onNotEnoughGold, "Denied");
    // The list holds pointers because a list of events would hold copies, and the cues must be
    // bound to the hub's own events.
    for (Event<>* powerup : {&PowerupEvents::onSpawnLandMines, &PowerupEvents::onSpawnMissiles,
                             &PowerupEvents::onSwitchToSpecialAmmo, &PowerupEvents::onDualWeapon}) {
        Cue(audio, *powerup, "Powerup");
    }
}

}  // namespace Content
