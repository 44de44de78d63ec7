/*
 * Puts a player at a chosen point of the delivered campaign by writing a save and starting the
 * game from it. A Stage row feeds Open, which stores the place, then the loadout, and only then
 * calls Start. Open then compares the loaded scene with the row's, so a row that no longer fits
 * the delivered level lists fails there.
 */
#pragma once

#include <algorithm>

#include "core/settings/TroopSettings.h"
#include "engine/save/SaveStore.h"
#include "support/LevelTest.h"

namespace Testing {

// A place in the campaign, with about what a player has bought by then.
struct Stage {
    int level;
    const char* scene;
    int gun;  // places in the store
    int launcher;
    int weaponLevel;
    int troopLevel;
};

// The weapon level is that of the equipped gun, so it drops when the gun changes: 4 at level 5
// with gun 0, then 2 at level 6 with gun 1.
inline constexpr Stage kStages[]{
    {2, "Farm1", 0, 0, 2, 1},    {3, "Farm2", 0, 0, 3, 1},     {4, "Farm3", 0, 0, 3, 1},
    {5, "Farm4", 0, 0, 4, 2},    {6, "Farm5", 1, 0, 2, 2},     {7, "Attack1", 1, 0, 3, 2},
    {8, "Farm6", 1, 0, 4, 2},    {9, "Desert1", 1, 0, 4, 2},   {10, "Desert2", 1, 0, 5, 3},
    {11, "Desert3", 1, 0, 5, 3}, {12, "Desert4", 1, 0, 6, 3},  {13, "Desert5", 2, 0, 2, 3},
    {14, "Escape1", 2, 0, 3, 4}, {15, "Desert6", 2, 1, 3, 4},  {16, "Snow1", 2, 1, 3, 4},
    {17, "Snow2", 2, 1, 4, 4},   {18, "Snow3", 2, 1, 4, 5},    {19, "Snow4", 2, 1, 5, 5},
    {20, "Snow5", 2, 1, 5, 5},   {21, "Night1", 2, 1, 6, 5},   {22, "Snow6", 2, 1, 6, 5},
    {23, "Farm1", 2, 1, 6, 5},   {28, "Night2", 3, 2, 3, 6},   {35, "Attack2", 3, 2, 6, 8},
    {42, "Escape2", 4, 2, 3, 9}, {100, "Farm1", 4, 4, 10, 12}, {1000, "Snow6", 4, 4, 15, 20},
};

// The delivered campaign, opened at one of its stages.
class CampaignTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    static void SaveLoadout(const Stage& stage) {
        using namespace Managers::Data;
        using enum Enums::PlayerWeaponState;
        // Place 0 must be written first: when the index is also 0, the second save uses the same
        // key and has to replace the unequipped record.
        const auto equip = [&](std::string_view list, int index) {
            Engine::Saves().Save(Engine::Format("{0}_0", list), Types::WeaponsDataNew(1, Unequipped));
            Engine::Saves().Save(Engine::Format("{0}_{1}", list, index),
                                 Types::WeaponsDataNew(stage.weaponLevel, Equipped));
        };
        equip(DataKey::StoreMachineGun, stage.gun);
        equip(DataKey::StoreMissiles, stage.launcher);
        Engine::Saves().Save(DataKey::Soldier, Types::SoldierData(stage.troopLevel));

        const auto troops = Engine::LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
        // With an interval of 5, level 23 gives 22 / 5 = 4 troops, saved as index 3. Before the
        // first unlock the saved index is -1.
        const int unlocked =
            std::min((stage.level - 1) / troops->unlockInterval, static_cast<int>(troops->unlockableSoldiers.size()));
        Engine::Saves().Save(DataKey::Troop, Types::TroopData(unlocked - 1, unlocked - 1));
        SaveGold(0);
    }

    void Open(const Stage& stage) {
        SaveDeliveredPlace(stage.level, stage.scene);
        SaveLoadout(stage);
        game.Start();
        ASSERT_PLAYS(game.WaitUntil([] { return !Playtest::LevelScene().empty(); }));
        ASSERT_EQ(Playtest::LevelScene(), stage.scene);
    }
};

}  // namespace Testing
