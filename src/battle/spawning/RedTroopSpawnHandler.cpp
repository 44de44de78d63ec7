/*
 * Runs a battle from its first wave to its win or loss. Level and UI events start waves on all
 * lanes, while unit events keep the lists of living, faded and escaped units up to date. After
 * deaths, escapes, revivals and reports from the lanes, the monitor methods weigh those lists
 * against the lanes' done flags. LevelFinished lets one result through, and a revival opens the
 * battle again.
 */
#include "battle/spawning/RedTroopSpawnHandler.h"

#include <algorithm>
#include <utility>

#include "battle/spawning/EscapeHelicopter.h"
#include "battle/spawning/RedTroopSpawner.h"
#include "battle/units/BlueSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/settings/PlayerControllerSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace Soldiers::Spawner {

using namespace Engine;
using namespace Events;

namespace {

constexpr Duration kWaveEndDelay = RealSeconds(1.2f);
constexpr std::size_t kBodiesPerClearing = 15;

// False if the unit was listed already.
bool AddOnce(SoldierList& list, SoldierBase& soldier) {
    if (std::find(list.begin(), list.end(), &soldier) != list.end()) return false;
    list.emplace_back(soldier);
    return true;
}

}  // namespace

EscapeHelicopter* RedTroopSpawnHandler::EscapeHelicopter() const { return _escapeHelicopter.Get(); }

void RedTroopSpawnHandler::OnValidate() {
    for (const Object* child : Owner().Children()) {
        if (auto* lane = child->Get<RedTroopSpawner>()) lane->SetMissionType(missionType);
    }
}

void RedTroopSpawnHandler::OnCreate() {
    _instance = this;
    _playerSettings = LoadAsset<Settings::PlayerControllerSettings>(Settings::PlayerControllerSettings::kPath);
    _escapeHelicopter = Owner().GetInChildren<Spawner::EscapeHelicopter>();
}

void RedTroopSpawnHandler::OnEnable() {
    Listen(LevelEvents::onLevelStarted, &RedTroopSpawnHandler::StartFirstWave);
    Listen(UIEvents::onTriggerNextWave, &RedTroopSpawnHandler::SpawnNextWave);
    Listen(BattleEvents::onSoldierSpawnEvent, &RedTroopSpawnHandler::AddSoldier);
    Listen(BattleEvents::onSoldierDieEvent, &RedTroopSpawnHandler::RemoveSoldier);
    Listen(BattleEvents::onSoldierDisableEvent, &RedTroopSpawnHandler::DisableSoldier);
    Listen(BattleEvents::onSoldierEscapeEvent, &RedTroopSpawnHandler::EscapeSoldier);
    Listen(BattleEvents::onReviveBlueSoldiers, &RedTroopSpawnHandler::OnRevive);
}

void RedTroopSpawnHandler::OnStart() {
    InitSpawners();
    _troopsBulletParent = Owner().Root().AddChild("TroopsBulletParent");
}

void RedTroopSpawnHandler::InitSpawners() {
    std::size_t waveCount = 0;
    for (RedTroopSpawner* lane : Owner().GetAllInChildren<RedTroopSpawner>()) {
        _redSpawners.emplace_back(lane);
        // The lane with the most waves sets the total: lanes with 3 and 5 waves make a level of 5.
        waveCount = std::max(waveCount, lane->wave.size());
    }
    // Holds back both monitors until a column has registered. With no lanes there is no column to
    // report, so the flag must stay down.
    _awaitingColumn = AlliesMarch() && !_redSpawners.empty();
    BattleEvents::InitWaves(static_cast<int>(waveCount));
}

void RedTroopSpawnHandler::StartFirstWave() {
    _firstWaveSpawned = true;
    Spawn(0);
}

// If no wave has started yet, this starts wave 0 and leaves _waveIndex at 0; the next call then
// starts wave 1.
void RedTroopSpawnHandler::SpawnNextWave() { Spawn(std::exchange(_firstWaveSpawned, true) ? ++_waveIndex : 0); }

void RedTroopSpawnHandler::Spawn(int index) {
    // Also marks an OnEndWave still waiting from the wave before as out of date.
    ++_wavesStarted;
    for (const Ref<RedTroopSpawner>& lane : _redSpawners) {
        if (lane) lane->Spawn(index);
    }
    BattleEvents::OnStartWave();
}

void RedTroopSpawnHandler::OnColumnRegistered() {
    _awaitingColumn = false;
    MonitorBothSides();
}

void RedTroopSpawnHandler::AddSoldier(SoldierBase& soldier) {
    // An ally is announced a second after its release and may be dead by then. Listed after its
    // death event had passed, it would stay in the count.
    if (!soldier.IsDead()) AddOnce(dynamic_cast<BlueSoldier*>(&soldier) ? _blueSoldiers : _redSoldiers, soldier);
}

void RedTroopSpawnHandler::RemoveSoldier(SoldierBase& soldier) {
    // The escaped list has to shrink along with the blue one, because MonitorBlueCount compares
    // their sizes.
    for (SoldierList* list : {&_blueSoldiers, &_redSoldiers, &_escapedSoldiers}) std::erase(*list, &soldier);
    MonitorBothSides();
}

void RedTroopSpawnHandler::DisableSoldier(SoldierBase& soldier) {
    // A body reported twice counts once. The fifteenth one has all fifteen destroyed together.
    if (AddOnce(_deadSoldiers, soldier) && _deadSoldiers.size() >= kBodiesPerClearing) ClearDeadList();
}

void RedTroopSpawnHandler::EscapeSoldier(SoldierBase& soldier) {
    if (!soldier.IsDead() && AddOnce(_escapedSoldiers, soldier)) MonitorBlueCount();
}

void RedTroopSpawnHandler::OnRevive() {
    _levelFinished = false;
    // The wave may have been cleared while the level was lost, or every ally may have fallen beyond reviving. By the
    // next frame those who can have registered again.
    After(NextFrame(), &RedTroopSpawnHandler::MonitorBothSides);
}

void RedTroopSpawnHandler::MonitorBothSides() {
    MonitorRedCount();
    MonitorBlueCount();
}

void RedTroopSpawnHandler::MonitorRedCount() {
    // Refs that have gone null would otherwise keep the list from ever being empty.
    std::erase(_redSoldiers, nullptr);
    if (_levelFinished || _awaitingColumn || missionType == Enums::MissionType::Escape) return;
    // An empty list ends nothing while a lane still has units to release; that lane calls
    // OnWaveReleased when it is through.
    if (!CheckWaveDone() || !_redSoldiers.empty()) return;

    if (CheckAllSpawnerIfCompleted()) {
        UIEvents::SetReward(static_cast<int>(_blueSoldiers.size()));
        // The reward is fixed now, but the win waits 1.2 seconds. If the last ally dies in that
        // time, the loss gets in first and LevelFinished ignores the win.
        After(kWaveEndDelay, [this] { LevelFinished(true); });
    } else {
        // Keeps the wave count of this moment. If the next wave is started during the delay, the
        // numbers differ and no OnEndWave is raised.
        After(kWaveEndDelay, [this, wave = _wavesStarted] {
            if (wave == _wavesStarted) BattleEvents::OnEndWave();
        });
    }
}

void RedTroopSpawnHandler::MonitorBlueCount() {
    // Before the start, a squad can shoot a target within its reach sooner than any of it has registered.
    if (_levelFinished || _awaitingColumn || _wavesStarted == 0) return;
    // Escaped allies remain in _blueSoldiers, so an empty list means that nobody is left. With 6
    // allies of whom 4 have escaped, the battle goes on; if the other 2 die, 4 equals 4 and the
    // mission is won.
    if (_blueSoldiers.empty()) {
        LevelFinished(false);
    } else if (missionType == Enums::MissionType::Escape && _blueSoldiers.size() == _escapedSoldiers.size()) {
        UIEvents::SetReward(static_cast<int>(_blueSoldiers.size()));
        LevelFinished(true);
        BattleEvents::EscapeSequence();
    }
}

bool RedTroopSpawnHandler::CheckWaveDone() const {
    // A lane that no longer exists counts as done, and so does a level without lanes.
    return std::ranges::all_of(_redSpawners, [](const auto& lane) { return !lane || lane->SpawnWaveDone(); });
}

bool RedTroopSpawnHandler::CheckAllSpawnerIfCompleted() const {
    return std::ranges::all_of(_redSpawners, [](const auto& lane) { return !lane || lane->AllSpawnWaveDone(); });
}

void RedTroopSpawnHandler::LevelFinished(bool win) {
    // The first result stands, and later ones are dropped until OnRevive clears the flag.
    if (std::exchange(_levelFinished, true)) return;
    if (win) {
        LevelEvents::LevelCompleted();
        Log::Info("Level Complete");
    } else {
        LevelEvents::LevelFailed();
        Log::Info("Level Failed");
    }
}

void RedTroopSpawnHandler::ClearDeadList() {
    // The list is emptied before any body is destroyed, so changes to _deadSoldiers made meanwhile
    // cannot disturb this loop.
    for (const Ref<SoldierBase>& body : std::exchange(_deadSoldiers, {})) {
        if (body) body->DestroySoldier();
    }
}

}  // namespace Soldiers::Spawner
