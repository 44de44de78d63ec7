#pragma once

#include "core/settings/TroopSettings.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenReader.h"
#include "services/ads/AdsSettings.h"
#include "support/LevelTest.h"

namespace Testing {

// The whole game, worked by touch alone, on levels that the allies win or lose by themselves.
class EndOfLevelTest : public LevelTest {
protected:
    static constexpr const char* kHopeless = R"(
        "lanes": [{"path": [[0, 30], [0, 6]], "specials": false, "waves": ["20 RedMG"]}],
        "groups": [{"unit": "BlueRegular", "at": [0, 2]}])";

    // However the game is tuned, a troop takes five levels and an interstitial follows the fourth level at the soonest.
    explicit EndOfLevelTest(Playtest::Options options = {}) : LevelTest(std::move(options)) {
        ProvideCampaign();
        Engine::Assets().Provide(Ads::AdsSettings::kPath,
                                 R"({"interstitialLevelStart": 4, "interstitialCooldown": 600})");
        const std::string troops =
            Engine::ReadAssetFile(Engine::Format("{0}.json", Settings::TroopSettings::kPath)).value_or("");
        Engine::Assets().Provide(Settings::TroopSettings::kPath,
                                 troops.substr(0, troops.rfind('}')) + R"(, "unlockInterval": 5})");
    }

    void TearDown() override { ExpectCleanLog(); }

    // Starts the game and waits for the start screen. From level 2 on, the theme's scenes come in order.
    bool Launch(int level = 2, const std::string& battle = kWalkover) {
        ProvideLevel(kLevelScene, battle);
        SaveLevel(level, (level - 2) % 6);
        game.Start();
        return game.WaitForControl("Start");
    }

    static void SaveUnlockStep(int step) {
        Engine::Saves().Save(Managers::Data::DataKey::TroopUnlock,
                             Managers::Data::Types::TroopUnlockProgressData(step));
    }

    bool StartLevel() { return game.TapWhenReachable("Start"); }
    bool Win() { return StartLevel() && game.WaitForControl("RewardDecline"); }
    bool WinAndDecline() { return Win() && game.Tap("RewardDecline"); }
    bool Lose() { return game.WaitForControl("FailRetry"); }

    bool Watch(std::string_view offer) {
        return game.TapWhenReachable(offer, 10) && game.TapWhenReachable("AdCollect", 4);
    }

    // Two fingers that come down and lift in the same frames; the first control hears its click first.
    bool TapTogether(std::string_view first, std::string_view second) {
        if (!game.WaitForControl(first, 10) || !game.WaitForControl(second, 10)) return false;
        game.Wait(0.5f);
        if (!game.Down(1, first) || !game.Down(2, second)) return false;
        Engine::Input::FingerUp(1);
        game.Up(2);
        return true;
    }

    bool ReachesLevel(int level) {
        return game.WaitForLog("SceneLoaded", 20) && game.WaitForControl("Start", 10) &&
               (Playtest::SavedLevel() == level ||
                game.Fail(Engine::Format("it is level {0}", Playtest::SavedLevel())));
    }
};

}  // namespace Testing
