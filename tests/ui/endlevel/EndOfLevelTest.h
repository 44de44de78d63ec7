/*
 * Takes the whole game from a prepared save to the end-of-level screens without waiting for a
 * battle to be fought out. Begin writes the save and the troop settings and starts the game; Win
 * and Lose then strike one side down until the verdict's control can be reached. Win starts the
 * level itself, while Lose expects a level that is already running. The steps return false on
 * failure, so a test can chain them with && and stop at the first that fails.
 */
#pragma once

#include "battle/units/SoldierBase.h"
#include "battle/units/SoldierEvents.h"
#include "core/Tags.h"
#include "core/data/DataKey.h"
#include "core/data/DataManager.h"
#include "core/managers/CurrencyManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/ScreenReader.h"
#include "support/GameTest.h"

namespace Testing {

// The whole game, with every battle cut short by striking one side down. The screens are then worked by touch.
class EndOfLevelTest : public GameTest {
protected:
    using ProgressionData = Managers::Data::Types::ProgressionData;

    // From level 2 on, the first theme's scenes in order. A troop takes five levels, however the game is tuned.
    bool Begin(int level = 2, int unlockProgress = 1) {
        namespace Key = Managers::Data::DataKey;
        // The scene index wraps after six: level 7 gives 5 and level 8 gives 0. Levels below 2
        // would give a negative index.
        Engine::Saves().Save(Key::Progress, ProgressionData(level, 0, (level - 2) % 6, 0, 0, 0));
        Engine::Saves().Save(Key::TroopUnlock, Managers::Data::Types::TroopUnlockProgressData(unlockProgress));
        const std::string troops = Engine::ReadAssetFile("DevSettings/TroopSettings.json").value_or("");
        // Cuts the settings at their last closing brace and appends one more field, which needs
        // the file to be present. It has to be provided before Start for the game to begin with
        // it.
        Engine::Assets().Provide("DevSettings/TroopSettings",
                                 troops.substr(0, troops.rfind('}')) + R"(, "unlockInterval": 5})");
        game.Start();
        return game.WaitForControl("Start");
    }

    bool StartLevel() {
        if (!game.WaitForControl("Start")) return false;
        game.Wait(1.5f);
        return game.Tap("Start");
    }

    bool Win() { return StartLevel() && StrikeDown(Tags::kRedSoldier, "RewardDecline"); }
    bool Lose() { return StrikeDown(Tags::kBlueSoldier, "FailRetry"); }
    bool WinAndDecline() { return Win() && game.Tap("RewardDecline"); }
    bool Watch(std::string_view offer) {
        return game.TapWhenReachable(offer, 10) && game.TapWhenReachable("AdCollect", 4);
    }

    // Two fingers that come down and lift in the same frames; the first control hears its click first.
    bool TapTogether(std::string_view first, std::string_view second) {
        if (!game.WaitForControl(first, 10) || !game.WaitForControl(second, 10)) return false;
        game.Wait(0.5f);
        if (!game.Down(1, first) || !game.Down(2, second)) return false;
        // Finger 1 is lifted directly at the input, not with the driver's Up, so that its release
        // falls together with that of finger 2.
        Engine::Input::FingerUp(1);
        game.Up(2);
        return true;
    }

    bool ReachesLevel(int level) {
        // The level is compared only after the new scene has loaded and its start screen is up;
        // before that, the old number could still be read.
        return game.WaitForLog("SceneLoaded", 20) && game.WaitForControl("Start", 10) &&
               (Level() == level || game.Fail(Engine::Format("it is level {0}", Level())));
    }

    static Managers::Data::DataManager& Data() { return *Managers::Data::DataManager::Instance(); }
    static int Level() { return Data().Progress().LevelCount(); }
    static int Gold() { return Managers::CurrencyManager::Instance()->TotalGold(); }

    // An error or warning logged during a test fails it, even when its own expectations hold.
    void TearDown() override { ExpectCleanLog(); }

private:
    bool StrikeDown(const char* side, std::string_view verdictControl) {
        // Strikes once per game second, up to 600 times, because units that arrive in later waves
        // have to be struck as well.
        for (int second = 0; second < 600 && !game.CanReach(verdictControl); ++second) {
            for (auto* unit : Engine::World::FindAll<Soldiers::SoldierBase>()) {
                // Units that are not yet initialized are left for a later round, and dead ones are
                // not hit again.
                if (unit->Owner().HasTag(side) && unit->IsInitialized() && !unit->IsDead())
                    unit->SoldierEvents().Hit(1'000'000, Tags::kPlayer);
            }
            game.Wait(1);
        }
        return game.WaitForControl(verdictControl, 0);
    }
};

}  // namespace Testing
