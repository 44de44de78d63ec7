/*
 * Builds troop lists from the settings asset, loaded on first need, and the player's saved
 * progress. The blue queries go through LoadUnlockedTroops, which also refreshes the two stored
 * indices, so those hold only defaults until a blue query has run. The red queries pick the band
 * for the current level through CurrentBand and draw from its candidates at random.
 */
#include "player/troops/PlayerTroopData.h"

#include "battle/units/BlueSoldier.h"
#include "core/data/DataManager.h"
#include "core/events/UIEvents.h"
#include "core/settings/SoldierStats.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"

namespace Player {

using namespace Engine;
using Managers::Data::DataManager;

namespace {

// Each draw picks from the whole list, so one template can come up several times and count may
// exceed the number of choices. An empty list gives an empty result.
PlayerTroopData::TroopList DrawTroops(const PlayerTroopData::TroopList& choice, int count) {
    PlayerTroopData::TroopList drawn;
    for (int i = 0; i < count && !choice.empty(); ++i) drawn.push_back(Random().Pick(choice));
    return drawn;
}

}  // namespace

PlayerTroopData::TroopList PlayerTroopData::GetBlueTroopList() {
    if (!LoadSettings()) return {};
    TroopList squad;
    for (const Settings::Troop& troop : _settings->troopList) {
        for (int i = 0; i < troop.count; ++i) squad.push_back(troop.blueSoldierPrefab);
    }
    std::ranges::copy(LoadUnlockedTroops(), std::back_inserter(squad));
    return squad;
}

PlayerTroopData::TroopList PlayerTroopData::GetSpecialTroopBlue() {
    if (!LoadSettings()) return {};
    TroopList troops = LoadUnlockedTroops();
    for (const Template& troop : troops) {
        const auto* soldier = troop.Prototype().Get<Soldiers::BlueSoldier>();
        if (soldier && soldier->stats) Events::UIEvents::TroopUpdatePic(soldier->stats->troopClass);
    }
    return troops;
}

PlayerTroopData::TroopList PlayerTroopData::GetSpecialTroopRed() {
    const auto* band = CurrentBand("Current: Level {0}-{1}, Count {2}");
    return band ? DrawTroops(band->redSoldiers, band->count) : TroopList();
}

PlayerTroopData::TroopList PlayerTroopData::GetHardLevelRedTroop() {
    const auto* band = CurrentBand("Current: Hard Level {0}-{1}, Count {2}");
    return band ? DrawTroops(band->soldiersHardLevel, band->countHardLevel) : TroopList();
}

bool PlayerTroopData::LoadSettings() {
    if (!_settings) _settings = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    if (!_settings) CustomLogger::Log(*this, "Cannot find TroopSettings asset in DevSettings directory");
    return _settings != nullptr;
}

PlayerTroopData::TroopList PlayerTroopData::LoadUnlockedTroops() {
    const auto& entries = _settings->unlockableSoldiers;
    const int lastEntry = static_cast<int>(entries.size()) - 1;
    const auto* data = DataManager::Instance();
    const auto record = data ? data->LoadTroopData() : Managers::Data::Types::TroopData();
    // With an empty list lastEntry is -1, so both limits are -1 and the loop below adds nothing.
    // With 5 entries a saved 7 is held to 4.
    _unlockedIndex = std::clamp(record.TroopUnlockIndex(), -1, lastEntry);
    _lastUnlockedIndex = std::clamp(record.LastTroopUnlockIndex(), -1, lastEntry);

    TroopList troops;
    for (int entry = 0; entry <= _unlockedIndex; ++entry) {
        std::ranges::copy(entries[entry].blue, std::back_inserter(troops));
    }
    return troops;
}

// With bands for levels 3 to 5 and 8 to 10, level 2 gets null, level 4 the first band, and levels
// 7 and 12 the last, as no band contains them. The pointer leads into _settings, which must stay
// loaded while it is used.
const Settings::SpecialEnemyTroops* PlayerTroopData::CurrentBand(std::string_view logPattern) {
    const auto* data = DataManager::Instance();
    if (!LoadSettings() || !data) return nullptr;

    const int level = data->Progress().LevelCount();
    const auto& bands = _settings->specialEnemyTroops;
    if (bands.empty() || level < bands.front().levelStart) return nullptr;
    for (const Settings::SpecialEnemyTroops& band : bands) {
        if (level < band.levelStart || level > band.levelEnd) continue;
        CustomLogger::Log(*this, Format(logPattern, band.levelStart, band.levelEnd, band.count));
        return &band;
    }
    return &bands.back();
}

}  // namespace Player
