#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/data/DataKey.h"
#include "core/data/Records.h"
#include "core/settings/LevelSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Application.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "playtest/bots/Bot.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;

constexpr std::string_view kHostileValues[] = {"0",    "-1",      "999999",    "-999999", "2147483647",
                                               "1e30", "0.00001", "null",      "\"x\"",   "\"\"",
                                               "[]",   "{}",      "[[[[1]]]]", "true"};

// Replaces `count` of the numbers, texts and field names in a JSON text, each by something hostile.
std::string Damaged(std::string json, int count, RandomStream& random) {
    static const std::regex kToken(R"("[^"]*"|-?[0-9][0-9.]*)");
    for (int i = 0; i < count; ++i) {
        std::vector<std::pair<std::size_t, std::size_t>> tokens;
        for (std::sregex_iterator token(json.begin(), json.end(), kToken); token != std::sregex_iterator(); ++token) {
            tokens.emplace_back(token->position(), token->length());
        }
        if (tokens.empty()) break;
        const auto [start, length] = random.Pick(tokens);
        const bool isFieldName = json[start + length] == ':';
        json.replace(start, length, isFieldName ? "\"unknown\"" : random.Pick(kHostileValues));
    }
    return json;
}

// The parameter is the seed.
class DamagedFileTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(DamagedFileTest, ADamagedSaveStillGivesAGameThatCanBePlayedOn) {
    constexpr std::string_view kMidGame = R"({
        "Progress": {"_levelCount": 5, "_levelTheme": 0, "_levelSceneIndex": 3, "_enviSceneIndex": 3, "_winStreak": 4},
        "SpecialMission": {"_nightLevelCount": 1, "_escapeLevelCount": 0, "_attackLevelCount": 0},
        "Rewards": {"_goldCount": 300}, "Soldier": {"level": 3}, "TroopUnlock": {"progress": 2},
        "Troop": {"lastTroopUnlockIndex": 0, "troopUnlockIndex": 1}, "TroopSkipped": [0],
        "StoreMGs_0": {"level": 4, "state": "Unequipped"}, "StoreMGs_1": {"level": 2, "state": "Equipped"},
        "Crosshair0": "Unequipped", "Crosshair1": "Equipped", "TroopStore0": 1})";
    const std::string save = Damaged(std::string(kMidGame), 12, random);
    SCOPED_TRACE(save);
    std::ofstream(Application().dataFolder + "/progress.json") << save;
    game.Restart();

    Playtest::Bot bot(Playtest::BotKind::Casual, game);
    ASSERT_PLAYS(bot.FinishLevel());
    ASSERT_PLAYS(bot.PlayUntil([&] { return game.CanReach("Start"); }));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// What a damaged asset does to play is not promised, only that the game neither crashes nor hangs.
TEST_P(DamagedFileTest, NoDamagedAssetBringsTheGameDown) {
    for (int round = 0; round < 12; ++round) {
        game.Restart();
        const std::vector<std::string> levels = ListAssets("levels");
        const std::string level = random.Pick(levels);
        Assets().Provide(
            Settings::LevelSettings::kPath,
            Format(R"({{"tutorial": "{0}", "environments": ["Noon"], "levelThemes": [{{"levels": ["{0}"]}}]}})",
                   level));
        SaveLevel(9);

        const std::vector<std::string> files = Assets().UnreadFiles();
        const std::string file = round % 2 == 0 ? Format("levels/{0}.json", level) : random.Pick(files);
        const std::string json = Damaged(*ReadAssetFile(file), 2, random);
        Assets().Provide(file.substr(0, file.rfind('.')), json);
        Playtest::Bot(Playtest::BotKind::Casual, game).PlayFor(20);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFileTest, testing::Range(1, 5));

class UnreadableAssetTest : public Testing::GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableAssetTest, IsAnErrorThatNamesItAndNeverACrash) {
    SaveLevel(9);
    Assets().Provide(GetParam(), "{ garbage");
    game.Start();
    Playtest::Bot(Playtest::BotKind::Good, game).PlayFor(60);
    EXPECT_TRUE(game.Logged(Format("{0}.json: is not JSON", GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Assets, UnreadableAssetTest,
                         testing::Values("DevSettings/AdsSettings", "DevSettings/DevSettings",
                                         "DevSettings/LevelSettings", "DevSettings/PlayerController",
                                         "DevSettings/PowerupSettings", "DevSettings/RedTroopLevelSettings",
                                         "DevSettings/TroopSettings", "DevSettings/TroopStoreSettings",
                                         "DevSettings/VibrationSettings", "DevSettings/WeaponSettings",
                                         "weapons/MachineGun1", "troops/Regular", "troops/guns/Rifle",
                                         "sounds/Interface", "levels/Farm1"));

// Files in the place of those delivered, made once the game's assets can be read, the level to start from, and what
// the player should meet.
struct NotLoaded {
    std::vector<std::pair<std::string, std::string (*)()>> files;
    int level;
    std::vector<std::string> screens;  // the files that each screen names, in turn, or what is wrong with them
    std::string next;                  // the level that is played after them
    int nextLevel;
    int sceneIndex = 0;
    int missionsStarted = 0;  // in the last of these special missions
};

std::string Farm1WithNoWaves() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
    level["battle"]["lanes"][0]["waves"] = nlohmann::json::array();
    return level.dump();
}

// 4,096 rows of hay bales, which took minutes to place.
std::string Farm1WithRowsOfHay() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
    for (int i = 0; i < 4096; ++i) {
        const int x = i % 64 * 2 - 60, z = i / 64 * 2 - 60;
        level["terrain"]["rows"].push_back({{"model", "HayBale"}, {"from", {x, z}}, {"to", {x + 1, z}}});
    }
    return level.dump();
}

// Its only wave is of allies, so it was won as soon as they were out.
std::string Farm2WithAWaveOfAllies() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm2.json"));
    for (nlohmann::json& lane : level["battle"]["lanes"]) lane["waves"] = {"10 BlueRegular"};
    return level.dump();
}

// A tank stands among its props, on no side's count.
std::string Farm3WithATankForAProp() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm3.json"));
    level["props"].push_back({{"prop", "Tank"}, {"at", {0, 20}}});
    return level.dump();
}

// A sea splits the field, with the allies and the lane's start in it.
std::string Farm1SplitByTheSea() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
    level["terrain"]["waters"] = nlohmann::json::parse(R"([{"kind": "Sea", "points": [[30, -100], [30, 100]]}])");
    return level.dump();
}

// One lane would take hours to send its wave, and another lane holds more waves than the header has room for.
std::string Farm2ThatNeverEnds() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm2.json"));
    level["battle"]["lanes"][0]["gap"] = 10;
    level["battle"]["lanes"][0]["waves"] = {"993 RedRegular"};
    return level.dump();
}

std::string Farm3WithManyWaves() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm3.json"));
    level["battle"]["lanes"][0]["waves"] = std::vector<std::string>(993, "1 RedRegular");
    return level.dump();
}

// Allies who stand apart from the column, and would never leave the field.
std::string Attack1WithAlliesAside() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Attack1.json"));
    level["battle"]["groups"].push_back({{"unit", "BlueRegular"}, {"count", 3}, {"at", {20, -50}}});
    return level.dump();
}

// An ally stands among the targets, apart from the column, and would never board the helicopter.
std::string Escape1WithAnAllyForATarget() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Escape1.json"));
    level["battle"]["targets"] = {{{"unit", "BlueRegular"}, {"count", 3}, {"at", {20, -50}}}};
    return level.dump();
}

// The delivered roster with one change.
std::string RosterWith(const char* at, const char* json) {
    nlohmann::json roster = nlohmann::json::parse(*ReadAssetFile("DevSettings/TroopSettings.json"));
    roster[nlohmann::json::json_pointer(at)] = nlohmann::json::parse(json);
    return roster.dump();
}

// A tower gunner, given a speed, marches with the column, but never walks: the escape would never end.
std::string TowerGunnerWithASpeed() {
    nlohmann::json gunner = nlohmann::json::parse(*ReadAssetFile("troops/TowerGunner.json"));
    gunner["blueMoveSpeed"] = 3;
    return gunner.dump();
}

// A river runs over the allies.
std::string Farm1UnderARiver() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
    level["terrain"]["waters"] = nlohmann::json::parse(R"([{"points": [[-100, 0], [100, 0]], "width": 30}])");
    return level.dump();
}

// Six lanes of batches of one, each of which the special enemies join: thousands of units at once, at a high level.
std::string Farm1WithSpecialsInEveryBatch() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
    std::string wave = "RedRegular";
    for (int i = 1; i < 83; ++i) wave += ", RedRegular";
    level["battle"]["lanes"] = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) {
        level["battle"]["lanes"].push_back(
            {{"path", {{i * 6 - 15, 50}, {i * 2 - 5, 11}}}, {"gap", 0}, {"waves", {wave, wave}}});
    }
    return level.dump();
}

// Each air-drop spawner drops a box on a timer, and none of them ever goes away.
std::string Farm2WithAHundredAirDropSpawners() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm2.json"));
    level["props"] = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) level["props"].push_back({{"prop", "Props/AirDropSpawner"}, {"at", {0, 19}}});
    return level.dump();
}

// A mesa stands on the end of the road, where the helicopter waits for the column.
std::string Escape1WithAMesaAtTheEnd() {
    nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Escape1.json"));
    level["terrain"]["landmarks"][0]["at"] = {-2, 60};
    return level.dump();
}

// The delivered level settings with one entry naming `scene`.
std::string CampaignWith(const char* entry, const char* scene) {
    nlohmann::json settings = nlohmann::json::parse(*ReadAssetFile("DevSettings/LevelSettings.json"));
    settings[nlohmann::json::json_pointer(entry)] = scene;
    return settings.dump();
}

class NotLoadedLevelTest : public Testing::GameTest, public testing::WithParamInterface<NotLoaded> {};

// However many levels in a row cannot be built, each is a screen that says so, with nothing of the level beside it, and
// its button goes on as a win would.
TEST_P(NotLoadedLevelTest, IsAScreenWhoseButtonGoesOnToTheNextLevel) {
    const NotLoaded& trial = GetParam();
    for (const auto& [path, make] : trial.files) Assets().Provide(path, make());
    SaveLevel(trial.level, trial.sceneIndex);
    if (trial.missionsStarted > 0) {
        Saves().Save(Managers::Data::DataKey::SpecialMission,
                     Managers::Data::Types::SpecialMissionData(trial.missionsStarted, 0, 0, true));
    }
    game.Start();
    for (const std::string& file : trial.screens) {
        ASSERT_PLAYS(game.WaitForText(file, 10)) << file;
        ASSERT_PLAYS(game.WaitForControl("NotLoadedNext"));
        EXPECT_FALSE(World::Find<NavMeshSurface>()) << file;  // a level refused once its ground was laid
        EXPECT_TRUE(game.Logged(file));
        ASSERT_PLAYS(game.Tap("NotLoadedNext"));
    }
    ASSERT_PLAYS(game.WaitForControl("Start", 10));
    EXPECT_EQ(Playtest::LevelScene(), trial.next);
    EXPECT_EQ(Playtest::SavedLevel(), trial.nextLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotLoadedLevelTest,
    testing::Values(
        NotLoaded{{{"levels/Farm1", Farm1WithNoWaves}}, 2, {"levels/Farm1.json"}, "Farm2", 3},
        NotLoaded{{{"levels/Farm1", Farm1UnderARiver}}, 2, {"levels/Farm1.json"}, "Farm2", 3},
        NotLoaded{
            {{"levels/Farm1", [] { return std::string("null"); }}, {"levels/Farm2", [] { return std::string(); }}},
            2,
            {"levels/Farm1.json", "levels/Farm2.json"},
            "Farm3",
            4},
        NotLoaded{{{"levels/Farm1", Farm1WithRowsOfHay},
                   {"levels/Farm2", Farm2WithAWaveOfAllies},
                   {"levels/Farm3", Farm3WithATankForAProp}},
                  2,
                  {"levels/Farm1.json", "levels/Farm2.json", "levels/Farm3.json"},
                  "Farm4",
                  5},
        NotLoaded{{{"levels/Farm1", Farm1SplitByTheSea},
                   {"levels/Farm2", Farm2ThatNeverEnds},
                   {"levels/Farm3", Farm3WithManyWaves}},
                  2,
                  {"levels/Farm1.json", "levels/Farm2.json", "levels/Farm3.json"},
                  "Farm4",
                  5},
        NotLoaded{{{"levels/Farm1", Farm1WithSpecialsInEveryBatch}, {"levels/Farm2", Farm2WithAHundredAirDropSpawners}},
                  2,
                  {"levels/Farm1.json", "levels/Farm2.json"},
                  "Farm3",
                  4},
        NotLoaded{{{"levels/Attack1", Attack1WithAlliesAside}}, 4, {"levels/Attack1.json"}, "Farm4", 5, 2, 1},
        NotLoaded{{{"levels/Escape1", Escape1WithAMesaAtTheEnd}}, 4, {"levels/Escape1.json"}, "Farm4", 5, 2, 2},
        NotLoaded{{{"levels/Escape1", Escape1WithAnAllyForATarget}}, 4, {"levels/Escape1.json"}, "Farm4", 5, 2, 2},
        NotLoaded{
            {{"DevSettings/TroopSettings",
              [] { return RosterWith("/troopList/-", R"({"blueSoldierPrefab": "BlueTowerGunner", "count": 1})"); }},
             {"troops/TowerGunner", TowerGunnerWithASpeed}},
            4,
            {"levels/Escape1.json"},
            "Farm4",
            5,
            2,
            2},
        // The roster's only troop brings nobody, which would lose the attack as it began.
        NotLoaded{{{"DevSettings/TroopSettings", [] { return RosterWith("/troopList/0/count", "0"); }}},
                  4,
                  {"levels/Attack1.json"},
                  "Farm4",
                  5,
                  2,
                  1},
        NotLoaded{
            {{"levels/Tutorial", [] { return std::string("{ garbage"); }}}, 1, {"levels/Tutorial.json"}, "Farm1", 2},
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/tutorial", "Training"); }}},
                  1,
                  {"levels/Training.json"},
                  "Farm1",
                  2},
        // A scene of another kind where a level belongs: "Core" is loaded already, "Startup" would load for ever, and
        // the gun range has no way on.
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/tutorial", "Core"); }}},
                  1,
                  {"LevelSettings.json: \"Core\" is not a level"},
                  "Farm1",
                  2},
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/tutorial", "Startup"); }}},
                  1,
                  {"LevelSettings.json: \"Startup\" is not a level"},
                  "Farm1",
                  2},
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/levelThemes/0/levels/0", "Morning"); }}},
                  2,
                  {"LevelSettings.json: \"Morning\" is not a level"},
                  "Farm2",
                  3},
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/levelThemes/0/levels/1", "GunRange"); }}},
                  3,
                  {"LevelSettings.json: \"GunRange\" is not a level"},
                  "Farm3",
                  4,
                  1},
        // A name that only looks like a stand-in's is a level whose file is missing.
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/tutorial", "Core (not a level)"); }}},
                  1,
                  {"levels/Core (not a level).json"},
                  "Farm1",
                  2},
        NotLoaded{{{"DevSettings/LevelSettings", [] { return CampaignWith("/specialMissions7/0/mission", "Core"); }}},
                  4,
                  {"LevelSettings.json: \"Core\" is not a level"},
                  "Farm4",
                  5,
                  2,
                  1}));

class UnplayableSettingsTest : public Testing::GameTest,
                               public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UnplayableSettingsTest, AreToldOnScreen) {
    const auto& [json, problem] = GetParam();
    Assets().Provide(Settings::LevelSettings::kPath, json);
    game.Start();
    EXPECT_TRUE(game.WaitForText(problem, 10)) << json;
    EXPECT_TRUE(game.Shows("LevelSettings.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnplayableSettingsTest,
    testing::Values(std::pair("{ garbage", "is not JSON"), std::pair("null", "must be"),
                    std::pair(R"({"tutorial": "Tutorial", "levelThemes": []})", "levelThemes needs at least one"),
                    std::pair(R"({"tutorial": "Tutorial", "levelThemes": [{"levels": ["Farm1"]}]})",
                              "environments is empty"),
                    std::pair(R"({"tutorial": "Tutorial", "environments": ["Noon"],
                                  "levelThemes": [{"levels": ["Farm1"]}, {"levels": ["Atlantis"]}]})",
                              "levelThemes[1].levels is empty")));

}  // namespace
