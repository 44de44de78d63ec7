#pragma once

#include <string_view>
#include <vector>

#include "core/data/Records.h"
#include "core/settings/TroopSettings.h"
#include "core/utilities/Singleton.h"

namespace Player {

// Says which units make up the allied squad, and which special enemies a level adds. Without the troop settings every
// list is empty.
class PlayerTroopData : public Utilities::Singleton<PlayerTroopData> {
public:
    enum class TroopColor { Blue, Red };

    using TroopList = std::vector<Engine::Template>;

    // The column of an attack or escape mission: the regulars, then every special troop reached so far.
    TroopList GetBlueTroopList();
    // The special troops reached so far, passed over or not. Announces the class of each for the store's pictures.
    TroopList GetSpecialTroopBlue();

    // The extra enemies for the present level, drawn afresh at each call.
    TroopList GetSpecialTroopRed();
    TroopList GetHardLevelRedTroop();

    // The saved places in the unlock order as of the last blue query, held within the list; -1 before its first entry.
    int UnlockedIndex() const { return _unlockedIndex; }
    int LastUnlockedIndex() const { return _lastUnlockedIndex; }

    static int GetIndex(const Managers::Data::Types::TroopData& data) { return data.TroopUnlockIndex(); }

private:
    bool LoadSettings();
    TroopList LoadUnlockedTroops();
    const Settings::SpecialEnemyTroops* CurrentBand(std::string_view logPattern);

    Engine::Asset<Settings::TroopSettings> _settings;
    int _unlockedIndex = 0;
    int _lastUnlockedIndex = 0;
};

}  // namespace Player
