#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Application.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/save/SaveStore.h"
#include "playtest/bots/Bot.h"
#include "soak/Child.h"
#include "support/GameTest.h"

// A save that parses, but holds damage beside a sound backup: the player goes on from the backup.
namespace {

using namespace Engine;
using nlohmann::json;

// What the game saved when a good player had reached level 6.
constexpr std::string_view kLevelSix = R"({"Crosshair0": "Equipped", "Crosshair1": "Locked", "Crosshair2": "Locked",
    "Crosshair3": "Locked", "Crosshair4": "Locked", "Crosshair5": "Locked",
    "Progress": {"_enviSceneIndex": 0, "_failStreak": 0, "_levelCount": 6, "_levelSceneIndex": 4, "_levelTheme": 0,
                 "_winStreak": 5},
    "Rewards": {"_diamondCount": 0, "_goldCount": 815}, "Settings": {"_sfxEnable": true, "_vibrateEnable": true},
    "SpecialMission": {"_attackLevelCount": 0, "_escapeLevelCount": 0, "_inSpecialMission": false,
                       "_nightLevelCount": 0},
    "StoreMGs_0": {"level": 3, "state": "Equipped"}, "StoreMissiles_0": {"level": 3, "state": "Equipped"},
    "Troop": {"lastTroopUnlockIndex": 0, "troopUnlockIndex": 0}, "TroopUnlock": {"progress": 3}})";

struct Damage {
    const char* json;  // what stands in the place of the record, or the whole file for an empty pointer
    const char* place;
    const char* warning;
};

std::string PathOf(std::string_view file) { return Format("{0}/{1}", Application().dataFolder, file); }

std::string Contents(std::string_view file) {
    std::ostringstream text;
    text << std::ifstream(PathOf(file)).rdbuf();
    return text.str();
}

int SavedLevelIn(std::string_view file) { return json::parse(Contents(file))["Progress"]["_levelCount"].get<int>(); }

class DamagedSaveTest : public Testing::GameTest, public testing::WithParamInterface<Damage> {
protected:
    // Puts the damaged save beside a sound backup of level 6, and starts the game on them.
    std::string StartDamaged() {
        json damaged = json::parse(kLevelSix);
        if (std::string_view(GetParam().place).empty()) {
            damaged = json::parse(GetParam().json);
        } else {
            damaged[json::json_pointer(GetParam().place)] = json::parse(GetParam().json);
        }
        std::ofstream(PathOf("progress.json")) << damaged.dump();
        std::ofstream(PathOf("progress.backup.json")) << kLevelSix;
        game.Restart();
        return damaged.dump();
    }
};

TEST_P(DamagedSaveTest, StartsFromTheBackupSaysWhatIsDamagedAndKeepsTheBackupUntilAfterTheNextLevel) {
    StartDamaged();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 6);
    EXPECT_EQ(Gold(), 815);
    EXPECT_TRUE(game.Logged(Format("{0}: {1}", PathOf("progress.json"), GetParam().warning)));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    Playtest::Bot bot(Playtest::BotKind::Good, game);
    ASSERT_PLAYS(bot.PlayToLevel(7));
    EXPECT_GE(SavedLevelIn("progress.json"), 7);
    EXPECT_GE(SavedLevelIn("progress.backup.json"), 6);
}

// The first save sets the damaged file aside and writes a sound one in its place; a purchase saves several times in a
// frame, so the backup may already be that sound file by the time the game is killed.
TEST_P(DamagedSaveTest, AGameKilledJustAfterItSavesOverTheDamagedFileKeepsLevelSixInBothFiles) {
    const std::string damaged = StartDamaged();
    const std::string death = Soak::RunInChild([&] {
        Playtest::Bot bot(Playtest::BotKind::Good, game);
        const auto setAside = [] { return std::filesystem::exists(PathOf("progress.damaged-1.json")); };
        if (!bot.PlayUntil([&] { return setAside() || !bot.Results().empty(); })) return game.Failure();
        if (setAside()) raise(SIGKILL);
        return std::string("a level went by, and the damaged file was not set aside");
    });
    EXPECT_EQ(death, Soak::DeathBy(SIGKILL));
    EXPECT_EQ(Contents("progress.damaged-1.json"), damaged);
    EXPECT_EQ(SavedLevelIn("progress.json"), 6);
    EXPECT_EQ(SavedLevelIn("progress.backup.json"), 6);

    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 6);
    ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSaveTest,
    testing::Values(Damage{"{}", "", "Crosshair0, Crosshair1"},
                    Damage{R"("abc")", "/Progress/_levelCount", "Progress._levelCount must be a number"},
                    Damage{"1.5", "/Progress/_levelCount", "Progress._levelCount must be a whole number"},
                    Damage{"-5", "/Progress/_levelCount", "Progress._levelCount is -5, but must be at least 1"},
                    Damage{"[1, 2, 3]", "/Progress", "Progress must be a record"},
                    Damage{"-100", "/Rewards/_goldCount", "Rewards._goldCount is -100, but must be at least 0"},
                    // Fields that the backup holds, so that the build which wrote the file knew them too.
                    Damage{R"({"_enviSceneIndex": 0, "_failStreak": 0, "_levelSceneIndex": 4, "_levelTheme": 0,
                               "_winStreak": 5})",
                           "/Progress", "Progress._levelCount is missing; Progress is taken from its backup"},
                    Damage{R"({"_diamondCount": 0})", "/Rewards", "Rewards._goldCount is missing"}));

// A newer build's save, with a long list under a key that this build does not know, and a field that it does not know
// in a record that it does. Indented, the list alone would be larger than any file that is read back.
using SaveFromANewerBuild = Testing::GameTest;

TEST_F(SaveFromANewerBuild, KeepsWhatOnlyThatBuildKnowsThroughALevelAndAStart) {
    std::string list = "[0";
    for (int entry = 1; entry < 700'000; ++entry) list += ",0";
    list += "]";
    json save = json::parse(kLevelSix);
    save["Progress"]["_newField"] = "kept";
    std::string text = save.dump();
    text.insert(text.size() - 1, R"(,"FromNewerBuild":)" + list);
    std::ofstream(PathOf("progress.json")) << text;
    std::ofstream(PathOf("progress.backup.json")) << text;
    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 6);

    ASSERT_PLAYS(Playtest::Bot(Playtest::BotKind::Good, game).PlayToLevel(7));
    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 7);
    for (const std::string_view file : {"progress.json", "progress.backup.json"}) {
        const std::string saved = Contents(file);
        EXPECT_THAT(saved, testing::HasSubstr(R"("_newField":"kept")")) << file;
        EXPECT_TRUE(saved.find(list) != saved.npos) << file << " has lost the list";
    }
    ExpectCleanLog();
}

// A start from the newest save, which a run that died between the renames of a save left whole as the unfinished file,
// and a first save that cannot sync the folder once the file is in place: every later save is kept all the same.
using AFolderThatCannotBeSynced = Testing::GameTest;

TEST_F(AFolderThatCannotBeSynced, OnceAfterAStartFromTheUnfinishedFileKeepsEveryLaterSave) {
    json levelFive = json::parse(kLevelSix);
    levelFive["Progress"]["_levelCount"] = 5;
    std::ofstream(PathOf("progress.json.tmp")) << kLevelSix;
    std::ofstream(PathOf("progress.backup.json")) << levelFive.dump();
    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 6);
    std::vector<std::string> steps;
    Saves().beforeEachStep = [&](std::string_view step) {
        steps.emplace_back(step);
        const bool fails = step == "sync the folder" && std::ranges::count(steps, step) == 1;
        return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
    };

    ASSERT_PLAYS(Playtest::Bot(Playtest::BotKind::Good, game).PlayToLevel(8));
    ASSERT_GE(steps.size(), 2);
    EXPECT_EQ(steps[0], "rename progress.json.tmp to progress.json");
    EXPECT_EQ(steps[1], "sync the folder");
    const int gold = Gold();
    ExpectCleanLog();  // the same save syncs the folder again once its own renames stand

    Saves().beforeEachStep = nullptr;
    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 8);
    EXPECT_EQ(Gold(), gold);
    ExpectCleanLog();
}

// Things that stand where the game writes, put there by hand or by another program, beside a pipe in the place of the
// analytics journal: the game waits on none of them, writes nothing outside its folder, and keeps the level won.
struct OddThing {
    const char* name;
    void (*make)(const std::string& path, const std::string& outside);
};

class OddThingInTheFolder : public Testing::GameTest, public testing::WithParamInterface<OddThing> {};

TEST_P(OddThingInTheFolder, HoldsUpNothingChangesNothingOutsideAndLetsTheLevelWonBeSaved) {
    const TemporaryFolder outside;
    const std::string kept = outside.Path() + "/kept.json";
    std::ofstream(kept) << "outside";
    std::ofstream(PathOf("progress.json")) << kLevelSix;
    ASSERT_EQ(mkfifo(PathOf("events.jsonl").c_str(), 0644), 0);
    GetParam().make(PathOf("progress.json.tmp"), kept);
    game.Restart();
    ASSERT_PLAYS(Playtest::Bot(Playtest::BotKind::Good, game).PlayToLevel(7));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);

    game.Restart();
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded"));
    EXPECT_EQ(Playtest::SavedLevel(), 7);
    std::ostringstream text;
    text << std::ifstream(kept).rdbuf();
    EXPECT_EQ(text.str(), "outside");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
    ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(, OddThingInTheFolder,
                         testing::Values(OddThing{"LinkOut",
                                                  [](const std::string& path, const std::string& outside) {
                                                      std::filesystem::create_symlink(outside, path);
                                                  }},
                                         OddThing{"LinkToNothing",
                                                  [](const std::string& path, const std::string& outside) {
                                                      std::filesystem::create_symlink(outside + ".unmade", path);
                                                  }},
                                         OddThing{"LinkToTheFile",
                                                  [](const std::string& path, const std::string&) {
                                                      std::filesystem::create_symlink(PathOf("progress.json"), path);
                                                  }},
                                         OddThing{"Pipe", [](const std::string& path,
                                                             const std::string&) { mkfifo(path.c_str(), 0644); }},
                                         OddThing{"FolderWithAFile",
                                                  [](const std::string& path, const std::string&) {
                                                      std::filesystem::create_directory(path);
                                                      std::ofstream(path + "/inside") << "x";
                                                  }}),
                         [](const auto& thing) { return std::string(thing.param.name); });

}  // namespace
