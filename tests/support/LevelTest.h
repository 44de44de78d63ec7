#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/data/DataKey.h"
#include "core/settings/LevelSettings.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "playtest/bots/Bot.h"
#include "support/BattleTest.h"

namespace Testing {

// The whole game on a level of the test's own, so that no tuning of the delivered levels can change the outcome.
class LevelTest : public BattleTest {
protected:
    using BattleTest::BattleTest;

    // Every ordinary level is the first of these scenes, and every special mission the second.
    static constexpr const char* kLevelScene = "Farm1";
    static constexpr const char* kMissionScene = "Attack1";

    // Fields of a battle: allies out of every enemy's reach, and a wave that keeps the level from being won.
    static constexpr const char* kReserves = R"({"unit": "BlueRegular", "count": 2, "at": [60, -40]})";
    static constexpr const char* kEndlessLane = R"({"path": [[0, 50], [0, 10]], "waves": ["wait 120, RedRegular"]})";

    // A whole battle, which the allies win by themselves.
    static constexpr const char* kWalkover = R"(
        "lanes": [{"path": [[0, 30], [0, 10]], "specials": false, "waves": ["RedRegular"]}],
        "groups": [{"unit": "BlueRegular", "count": 6, "at": [0, 6]}])";

    // --- Before the game starts, and again after each restart

    // `battle` holds the fields of the battle's plan, and `more` any other fields of the level.
    static void ProvideLevel(const std::string& scene, const std::string& battle, const std::string& more = "") {
        Engine::Assets().Provide("levels/" + scene,
                                 R"({"battle": {)" + battle + "}" + (more.empty() ? "" : ", " + more) + "}");
    }

    static void ProvideCampaign(const char* missionType = "Attack") {
        Engine::Assets().Provide(Settings::LevelSettings::kPath,
                                 Engine::Format(R"({{
            "tutorial": "Tutorial",
            "levelThemes": [{{"themeName": "Test", "levels": ["{0}", "{0}", "{0}", "{0}", "{0}", "{0}"]}}],
            "specialMissions7": [{{"mission": "{1}", "missionType": "{2}"}}],
            "environments": ["Noon"]}})",
                                                kLevelScene, kMissionScene, missionType));
    }

    // Writes the save of a player who has come to that delivered scene at that level.
    static void SaveDeliveredPlace(int level, std::string_view scene) {
        const auto settings = Engine::LoadAsset<Settings::LevelSettings>(Settings::LevelSettings::kPath);
        SaveLevel(level);
        for (int theme = 0; theme < std::ssize(settings->levelThemes); ++theme) {
            const auto& scenes = settings->levelThemes[theme].levels;
            const auto found = std::ranges::find(scenes, scene);
            if (found != scenes.end()) SaveLevel(level, static_cast<int>(found - scenes.begin()), theme);
        }
        // The mission in progress is the last of those that have been started.
        for (int started = 1; const Settings::SpecialMission& mission : settings->specialMissions7) {
            if (mission.mission == scene) {
                Engine::Saves().Save(Managers::Data::DataKey::SpecialMission,
                                     Managers::Data::Types::SpecialMissionData(started, 0, 0, true));
            }
            ++started;
        }
    }

    // The last machine gun and launcher of the store, well upgraded.
    static void SaveStrongLoadout() {
        using namespace Managers::Data;
        using Enums::PlayerWeaponState;
        for (const std::string_view list : {DataKey::StoreMachineGun, DataKey::StoreMissiles}) {
            Engine::Saves().Save(Engine::Format("{0}_4", list), Types::WeaponsDataNew(10, PlayerWeaponState::Equipped));
            Engine::Saves().Save(Engine::Format("{0}_0", list),
                                 Types::WeaponsDataNew(1, PlayerWeaponState::Unequipped));
        }
    }

    // --- Playing

    // Starts the game at that level number, and waits for the start screen.
    void Arrive(int level, const std::string& battle, const std::string& more = "") {
        ProvideCampaign();
        ProvideLevel(kLevelScene, battle, more);
        SaveLevel(level);
        game.Start();
        ASSERT_PLAYS(game.WaitForControl("Start", 10));
    }

    // Taps to start, and waits until the intro has handed over and the guns are there.
    void Begin() {
        ASSERT_PLAYS(game.TapWhenReachable("Start", 10));
        game.Wait(3.5f);
        ASSERT_PLAYS(game.WaitForControl("MachineGun", 10));
    }

    // A running level with nobody in view but these groups, which stand where they are put.
    void BeginRange(int level, const std::string& groups = "", const std::string& more = "") {
        Arrive(level,
               Engine::Format(R"("lanes": [{0}], "groups": [{1}{2}{3}])", kEndlessLane, kReserves,
                              groups.empty() ? "" : ", ", groups),
               more);
        Begin();
    }

    // Whether the point is in the picture that the player sees.
    static bool InPicture(Engine::Vec3 point) {
        const Engine::Vec3 at = Engine::Camera::Main()->WorldToViewportPoint(point);
        return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
    }

    // Where a player would put a finger on it.
    static Engine::Vec2 OnScreen(const Unit& unit) {
        return Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(unit.Owner().Position() + Engine::kUp));
    }
};

}  // namespace Testing
