#pragma once

#include <vector>

#include "player/troops/PlayerTroopData.h"

namespace Soldiers {
class SoldierBase;
}

namespace Player {

// Places the player's special troops round itself and keeps the saved record of their unlocking; or, as a red handler,
// only places the level's special enemies. In attack and escape missions a blue handler places nobody, since the
// column brings the squad.
class PlayerSpecialTroopHandler : public Engine::Component {
public:
    Engine::Asset<Settings::TroopSettings> settings;  // loaded by its path if left empty
    PlayerTroopData::TroopColor troopType = PlayerTroopData::TroopColor::Blue;
    bool overrideSpawnRadius = false;  // use the radius below, not that of the settings
    float spawnRadius = 1.5f;          // metres either way

    const PlayerTroopData::TroopList& SpecialTroopList() const { return _specialTroopList; }
    const std::vector<Engine::Ref<Engine::Object>>& ActiveList() const { return _activeList; }  // placed and alive

    // The colour that marks a handler of this side in developers' tools.
    const char* InspectorTint() const { return IsBlue() ? "#cde3fd" : "#fad0e0"; }

private:
    void OnValidate() override;
    void OnCreate() override { LoadData(); }
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDrawGizmos(bool selected) override;

    bool IsBlue() const { return troopType == PlayerTroopData::TroopColor::Blue; }
    int EntryCount() const;
    bool UnlockedAll() const { return _unlockedSoldierIndex + 1 == EntryCount(); }
    float Radius() const;

    void LoadData();
    void Init();
    void SpawnTroop();
    bool Place(const Engine::Template& troop);
    float RandomSpawnPoint() const;
    void ShowNewSoldierIndicators();

    void Unlock(Enums::TroopClass troopClass);
    void OnSkipTroop(int troopIndex);
    void OnBuyTroop(const Engine::Template& troop);
    void RemoveFromAliveList(Soldiers::SoldierBase& soldierBase);

    PlayerTroopData::TroopList _specialTroopList;
    std::vector<Engine::Ref<Engine::Object>> _activeList;
    std::vector<int> _skippedTroops;     // entries of the unlock order that were passed over
    int _unlockedSoldierIndex = -1;      // the last entry reached
    int _lastUnlockedSoldierIndex = -1;  // the last entry whose newcomers have been marked
};

// Passed-over entries as a record. The save holds the bare list.
class PlayerSkippedTroop {
public:
    explicit PlayerSkippedTroop(std::vector<int> skippedTroops) : _skippedTroops(std::move(skippedTroops)) {}

    const std::vector<int>& SkippedTroopsTroops() const { return _skippedTroops; }

private:
    std::vector<int> _skippedTroops;
};

}  // namespace Player
