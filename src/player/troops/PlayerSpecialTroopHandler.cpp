/*
 * Loads a list of special troops on creation, places units at random spots round its owner at
 * start, and then follows events. A blue handler works from the saved unlock indices and the list
 * of skipped entries, and saves changes as troops are unlocked, skipped or marked as new; a red
 * one places the drawn list as it stands. Both drop dead units from _activeList. LoadData must run
 * before Init, which relies on the indices and lists it fills.
 */
#include "player/troops/PlayerSpecialTroopHandler.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/BlueSoldier.h"
#include "core/data/DataKey.h"
#include "core/data/DataManager.h"
#include "core/data/DataUtility.h"
#include "core/events/BattleEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Gizmos.h"

namespace Player {

using namespace Engine;

namespace {

void SaveTroopRecord(int unlockIndex, int lastIndex) {
    if (auto* data = Managers::Data::DataManager::Instance()) data->SaveTroopData(unlockIndex, lastIndex);
}

bool ColumnBringsTheSquad() {
    const auto* controller = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    return controller && controller->AlliesMarch();
}

}  // namespace

void PlayerSpecialTroopHandler::OnValidate() {
    Owner().name = IsBlue() ? "Player Special Troop Handler" : "Enemy Special Troop Handler";
}

void PlayerSpecialTroopHandler::OnEnable() {
    Listen(Events::BattleEvents::onSoldierDieEvent, &PlayerSpecialTroopHandler::RemoveFromAliveList);
    if (!IsBlue()) return;
    Listen(Events::UIEvents::onTroopUnlock, &PlayerSpecialTroopHandler::Unlock);
    Listen(Events::UIEvents::onAddTroopToList, &PlayerSpecialTroopHandler::OnBuyTroop);
    Listen(Events::UIEvents::onSkipTroop, &PlayerSpecialTroopHandler::OnSkipTroop);
}

void PlayerSpecialTroopHandler::OnDrawGizmos(bool /*selected*/) {
    Gizmos::SetColor(IsBlue() ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1});
    Gizmos::DrawWireSphere(Owner().Position(), Radius());
}

int PlayerSpecialTroopHandler::EntryCount() const {
    return settings ? static_cast<int>(settings->unlockableSoldiers.size()) : 0;
}

float PlayerSpecialTroopHandler::Radius() const {
    return overrideSpawnRadius || !settings ? spawnRadius : settings->spawnRadius;
}

void PlayerSpecialTroopHandler::LoadData() {
    if (!settings) settings = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    PlayerTroopData* roster = PlayerTroopData::Instance();
    if (!roster) return;

    // This call comes before the index reads below, because the blue query is what refreshes
    // UnlockedIndex and LastUnlockedIndex from the save.
    _specialTroopList = IsBlue() ? roster->GetSpecialTroopBlue() : roster->GetSpecialTroopRed();
    if (!IsBlue()) return;
    // The index is used on this handler's own settings, so it is held to their length: a value of
    // 5 with 4 entries becomes 3. Without settings it becomes -1, and the loop over entries does
    // nothing.
    _unlockedSoldierIndex = std::min(roster->UnlockedIndex(), EntryCount() - 1);
    _lastUnlockedSoldierIndex = roster->LastUnlockedIndex();
    _skippedTroops = Utilities::DataUtility::Load(Managers::Data::DataKey::TroopSkipped, std::vector<int>());
}

void PlayerSpecialTroopHandler::Init() {
    SpawnTroop();
    Owner().name = Format("{0} (Count: {1})", Owner().name, _specialTroopList.size());
    if (!IsBlue()) return;
    // With 4 entries, index 1 reports 2 as the next to unlock, while index 3, the last, reports
    // itself together with true.
    const int nextLockedSoldierIndex = UnlockedAll() ? _unlockedSoldierIndex : _unlockedSoldierIndex + 1;
    Events::PlayerEvents::OnTroopInitialized(nextLockedSoldierIndex, UnlockedAll());
}

void PlayerSpecialTroopHandler::SpawnTroop() {
    if (!IsBlue()) {
        for (const Template& troop : _specialTroopList) Place(troop);
        return;
    }
    // Blue units come from the settings rather than _specialTroopList, as that flat list includes
    // skipped entries and no longer tells which entry a unit came from.
    for (int entry = 0; entry <= _unlockedSoldierIndex; ++entry) {
        if (std::ranges::find(_skippedTroops, entry) != _skippedTroops.end()) continue;
        for (const Template& troop : settings->unlockableSoldiers[entry].blue) Place(troop);
    }
    ShowNewSoldierIndicators();
}

bool PlayerSpecialTroopHandler::Place(const Template& troop) {
    if (IsBlue() && ColumnBringsTheSquad()) return false;
    const float x = RandomSpawnPoint();
    const Vec3 place{x, 0, RandomSpawnPoint()};
    _activeList.emplace_back(Instantiate(troop, &Owner(), [&](Object& unit) { unit.SetLocalPosition(place); }));
    return true;
}

float PlayerSpecialTroopHandler::RandomSpawnPoint() const { return Random().Range(-Radius(), Radius()); }

void PlayerSpecialTroopHandler::ShowNewSoldierIndicators() {
    if (_unlockedSoldierIndex >= 0 && _unlockedSoldierIndex != _lastUnlockedSoldierIndex) {
        const auto& newcomers = settings->unlockableSoldiers[_unlockedSoldierIndex].blue;
        const auto* model = newcomers.empty() ? nullptr : newcomers.front().Prototype().Get<Soldiers::BlueSoldier>();
        // Newcomers are recognised by sharing the prototype's stats, and at most as many are
        // marked as the entry holds. If the entry has two and three placed units share those
        // stats, the first two in _activeList get the sign.
        const std::size_t expected = model ? newcomers.size() : 0;
        std::size_t unmarked = expected;
        for (const Ref<Object>& unit : _activeList) {
            auto* soldier = unit ? unit->Get<Soldiers::BlueSoldier>() : nullptr;
            if (unmarked == 0 || !soldier || soldier->stats != model->stats) continue;
            CustomLogger::Log(*this, "New: " + unit->name);
            soldier->ShowNewIndicator();
            --unmarked;
        }
        // Newcomers who were not placed here, as on a march, are marked by the next level that places them.
        if (unmarked == expected) return;
    }
    _lastUnlockedSoldierIndex = _unlockedSoldierIndex;
    SaveTroopRecord(_unlockedSoldierIndex, _lastUnlockedSoldierIndex);
}

void PlayerSpecialTroopHandler::Unlock(Enums::TroopClass troopClass) {
    // This test keeps the increment inside the list. With no settings there are 0 entries and the
    // index is -1, so it stops the unlock then too.
    if (UnlockedAll()) {
        CustomLogger::Log(*this, "Reached limit! No more soldiers to unlock!");
        return;
    }
    ++_unlockedSoldierIndex;
    CustomLogger::Log(*this, "Unlocked " + settings->unlockableSoldiers[_unlockedSoldierIndex].name);
    CustomLogger::Log(*this, EnumName(troopClass));
    // The second index is left behind: a saved pair of 2 and 1, say, is what makes the next start
    // look for the newcomers of entry 2.
    SaveTroopRecord(_unlockedSoldierIndex, _lastUnlockedSoldierIndex);
}

void PlayerSpecialTroopHandler::OnSkipTroop(int troopIndex) {
    _skippedTroops.push_back(troopIndex);
    Utilities::DataUtility::Save(Managers::Data::DataKey::TroopSkipped, _skippedTroops);
    // The record counts the skipped entry as reached, and the saved skip list keeps SpawnTroop
    // from placing it after the next load. The index in memory is not changed here.
    SaveTroopRecord(troopIndex, _lastUnlockedSoldierIndex);
    CustomLogger::Log(*this, Format("Skipped Troop {0}", troopIndex));
}

void PlayerSpecialTroopHandler::OnBuyTroop(const Template& troop) {
    if (Place(troop)) CustomLogger::Log(*this, "added " + troop.Name());
}

void PlayerSpecialTroopHandler::RemoveFromAliveList(Soldiers::SoldierBase& soldierBase) {
    std::erase(_activeList, Ref<Object>(soldierBase.Owner()));
}

}  // namespace Player
