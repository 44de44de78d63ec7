/*
 * Saves and loads values through SaveStore in a temporary folder, and checks what is left there
 * after damage, failed writes and killed processes. Opening another store on the same folder plays
 * the part of the next start, so most expectations read through a fresh one. Besides progress.json
 * the tests deal with its backup, the unfinished progress.json.tmp and the numbered
 * progress.damaged files. Real crashes are made by forking a child and killing it, and failing
 * steps by the beforeEachStep hook. The inherited log holds what the store said, and many tests
 * demand an exact number of messages.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/TemporaryFolder.h"
#include "engine/save/SaveStore.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using nlohmann::json;

enum class Rank { Private, Sergeant };

struct Career {
    int wins = 0;
    Rank rank = Rank::Private;
    std::vector<int> medals;

    // Names the fields for reading, writing and checking alike. The kNotNegative bound is what
    // makes a wins of -4 count as damage rather than as a value.
    void Describe(Fields& fields) {
        fields("wins", wins, kNotNegative);
        fields("rank", rank);
        fields("medals", medals);
    }
    bool operator==(const Career&) const = default;
};

// The kinds of value that the tests' keys hold.
bool ReadSaved(std::string_view key, Fields& fields) {
    // Both are scratch values: the transfer matters only for the faults it finds in the fields.
    // The result says whether the key is known, not whether it is sound, so keys such as Gold and
    // Other return false and go unchecked.
    Career career;
    bool flag = false;
    if (key == "Career" || key == "Rival") return fields.Transfer(career), true;
    if (key == "Flag") return fields.Transfer(flag), true;
    return false;
}

std::string ContentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that does not exist reads as an empty string, so it cannot be told from an empty one
    // here. The tests use HasFile where that matters.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class SaveTest : public Testing::EngineTest {
protected:
    std::string PathOf(std::string_view file) const { return Format("{0}/{1}", folder.Path(), file); }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line runs.
    void Put(std::string_view file, std::string_view text) const { std::ofstream(PathOf(file)) << text; }

    std::string Contents(std::string_view file) const { return ContentsOf(PathOf(file)); }

    // For the next row of a table.
    void Empty() const {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
    }

    SaveStore Open() const { return SaveStore(folder.Path()); }
    // With ReadSaved the store can check each known record when it opens, and take a damaged one
    // from the backup. Without it only damage that stops the whole file from parsing is noticed at
    // that point.
    SaveStore OpenChecked() const { return SaveStore(folder.Path(), &ReadSaved); }

    TemporaryFolder folder;
};

TEST_F(SaveTest, ValuesOutlastTheRunAndSoDoKeysThatItDoesNotKnow) {
    Put("progress.json", R"({"FromNewerBuild": {"pets": ["cat"]}})");
    const Career career{2'000'000'000, Rank::Sergeant, {3, 1}};
    // Each Open makes a store that lives for one statement, so the second save must read and keep
    // what the first one wrote, along with the unknown key.
    Open().Save("Career", career);
    Open().Save("Flag", true);

    EXPECT_EQ(Open().Load("Career", Career()), career);
    EXPECT_TRUE(Open().Load("Flag", false));
    EXPECT_EQ(Open().Load("Missing", 7), 7);
    EXPECT_THAT(Contents("progress.json"), testing::HasSubstr("cat"));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SaveTest, TheBackupHoldsThePreviousValuesAlsoWhenTheFileShrinks) {
    SaveStore store = Open();
    // Each motto is shorter than the last. Were the old file overwritten in place, its tail would
    // remain behind the new text and spoil it.
    for (const char* motto : {"a rather long motto", "a shorter one", "brief", "x"})
        store.Save("Motto", std::string(motto));
    EXPECT_EQ(Open().Load("Motto", std::string()), "x");
    // With the main file gone, the next store has to read the backup, which holds the value from
    // one save before.
    std::filesystem::remove(PathOf("progress.json"));
    EXPECT_EQ(Open().Load("Motto", std::string()), "brief");
}

TEST_F(SaveTest, LoadingAndSavingAnUnchangedValueWriteNothing) {
    SaveStore store = Open();
    store.Load("Gold", 5);
    EXPECT_FALSE(store.HasFile("progress.json"));
    // Only the first of these saves differs from what is stored. A second write would have turned
    // the first file into a backup, so the lack of a backup shows that there was just one, even
    // through a new store.
    store.Save("Gold", 5);
    store.Save("Gold", 5);
    Open().Save("Gold", 5);
    EXPECT_FALSE(store.HasFile("progress.backup.json"));
}

TEST_F(SaveTest, WhatIsOfTheWrongTypeReadsAsItsDefault) {
    Put("progress.json", R"({"Gold": "lots", "Huge": 1e12, "Career": {"wins": -4, "rank": "Sergeant", "medals": 9}})");
    const SaveStore store = Open();
    EXPECT_EQ(store.Load("Gold", 7), 7);
    // The number 1e12 does not fit an int, so it counts as unusable and is not cut down to fit.
    EXPECT_EQ(store.Load("Huge", 7), 7);
    EXPECT_EQ(store.Load("Gold", Career{.wins = 1}), Career{.wins = 1});
    // Fields fall back one by one here: wins is negative and takes the default 1, the rank is
    // sound and stays, and medals is no list and takes the default's empty one.
    EXPECT_EQ(store.Load("Career", Career{.wins = 1}), (Career{1, Rank::Sergeant}));
}

TEST_F(SaveTest, AFileCutShortAtAnyByteOrGarbledIsSetAsideAndTheBackupUsed) {
    Open().Save("Gold", 1);
    // The second save pushes the 1 into the backup. A later answer of 1 therefore proves that the
    // backup was read, where 22 would mean the file and 0 the default.
    Open().Save("Gold", 22);
    const std::string whole = Contents("progress.json");
    // Covers bytes that are not text, sound JSON that is not a record, and nesting 100,000 deep,
    // which could exhaust the stack of a parser that recurses. The loop below adds each shorter
    // beginning of the file, the empty one included.
    std::vector<std::string> damaged{"\x01\xFFgarbage", "[1, 2]", "{\"a\":" + std::string(100'000, '[')};
    for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

    int number = 0;
    for (const std::string& text : damaged) {
        Put("progress.json", text);
        EXPECT_EQ(Open().Load("Gold", 0), 1);
        // Opening alone sets the file aside, under the next free number, so the copies from
        // earlier rounds must survive. The backup stays usable throughout because nothing is
        // saved.
        EXPECT_EQ(Contents(Format("progress.damaged-{0}.json", ++number)), text);
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning), number);
    EXPECT_TRUE(Logged("starting from its backup"));
}

TEST_F(SaveTest, WithBothFilesDamagedItStartsFromTheDefaultsAndOverwritesNeither) {
    Put("progress.json", "one");
    Put("progress.backup.json", "two");
    SaveStore store = Open();
    EXPECT_EQ(store.Load("Gold", 5), 5);
    EXPECT_TRUE(Logged("starting from the defaults"));
    // Two saves, because the second is the one that makes a new backup and could overwrite what
    // stood there before.
    store.Save("Gold", 6);
    store.Save("Gold", 7);
    // The main file is set aside first and the backup second, which gives the order of the two
    // texts.
    EXPECT_EQ(Contents("progress.damaged-1.json") + Contents("progress.damaged-2.json"), "onetwo");
    EXPECT_EQ(Open().Load("Gold", 0), 7);
}

constexpr std::string_view kBackup = R"({"Career": {"wins": 5, "rank": "Sergeant", "medals": [1]}, "Flag": true})";

TEST_F(SaveTest, AFileThatParsesButHoldsDamageTakesEachDamagedRecordWholeFromItsBackup) {
    const Career backedUp{5, Rank::Sergeant, {1}};
    const struct {
        std::string_view file;
        std::string_view warning;
    } kCases[] = {
        {"{}", "Career, Flag are missing, and are taken from its backup"},
        {R"({"Career": {"wins": -4, "rank": "Sergeant", "medals": [1, 2]}, "Flag": true})",
         "progress.json: Career.wins is -4, but must be at least 0; Career is taken from its backup"},
        {R"({"Career": {"wins": 1.5}, "Flag": true})", "Career.wins must be a whole number"},
        {R"({"Career": {"wins": "abc"}, "Flag": true})", "Career.wins must be a number"},
        {R"({"Career": [1, 2, 3], "Flag": true})", "Career must be a record"},
        {R"({"Career": {"wins": 5, "rank": "Sergeant", "medals": [1, "x"]}, "Flag": true})", "Career.medals[1]"},
        {R"({"Career": {"wins": 5, "rank": "Sergeant", "medals": [1]}, "Flag": 1})", "Flag must be true or false"},
        // The build that wrote the backup knew these fields, and so did the one that wrote the file.
        {R"({"Career": {"rank": "Sergeant", "medals": [1]}, "Flag": true})",
         "progress.json: Career.wins is missing; Career is taken from its backup"},
        {R"({"Career": {}, "Flag": true})", "Career.wins is missing, Career.rank is missing, Career.medals is missing"},
    };
    for (const auto& [file, warning] : kCases) {
        SCOPED_TRACE(file);
        Empty();
        Put("progress.json", file);
        Put("progress.backup.json", kBackup);
        // The log gathers over the whole test, so it is emptied for each row. The count of 2 at
        // the end of the row then covers only that row's messages.
        log.clear();

        SaveStore store = OpenChecked();
        // The record comes from the backup as a whole. In the row with medals [1, 2] the list
        // itself is sound, and still the backup's [1] is expected, so that values from two
        // different saves are never mixed.
        EXPECT_EQ(store.Load("Career", Career()), backedUp);
        EXPECT_TRUE(store.Load("Flag", false));
        EXPECT_THAT(log, testing::ElementsAre(
                             testing::HasSubstr(warning),
                             testing::EndsWith("progress.json is damaged, and is set aside at the next save")));

        // Neither file changes until something is saved, and the damaged one never becomes the backup.
        EXPECT_EQ(Contents("progress.json"), file);
        store.Save("Other", 1);
        EXPECT_EQ(Contents("progress.damaged-1.json"), file);
        EXPECT_EQ(Contents("progress.backup.json"), kBackup);
        // The file written by the save above is sound, so this save may turn it into the backup.
        // The career must survive that as well.
        store.Save("Other", 2);
        EXPECT_EQ(SaveStore(folder.Path()).Load("Career", Career()), backedUp);
        EXPECT_EQ(log.size(), 2);
    }
}

TEST_F(SaveTest, ASoundFileIsNeverDamagedForWhatBothFilesLackAndKeepsWhatOnlyANewerBuildKnows) {
    // The backup has no rank, medals or Flag. A field missing from the file counts as damage only
    // when the backup has it, so the file's missing rank and medals raise no warning.
    Put("progress.backup.json", R"({"Career": {"wins": 1}})");
    Put("progress.json", R"({"Career": {"wins": 2, "pets": ["cat"]}, "Flag": true, "FromNewerBuild": {"x": 1}})");
    SaveStore store = OpenChecked();
    EXPECT_EQ(store.Load("Career", Career()), Career{.wins = 2});
    store.Save("Flag", false);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(SaveStore(folder.Path()).Load("Career", Career()).wins, 2);
    // The save of Flag has turned the old file into the backup, with the unknown field still in
    // it.
    EXPECT_THAT(Contents("progress.backup.json"), testing::HasSubstr("pets"));

    // Saving a record replaces the fields that Career describes and leaves the others inside it,
    // so pets stays beside the new wins.
    store.Save("Career", Career{.wins = 3});
    EXPECT_EQ(json::parse(Contents("progress.json"))["Career"],
              json::parse(R"({"wins": 3, "rank": "Private", "medals": [], "pets": ["cat"]})"));
}

// The limit is that of what is read back. Indented, this list would take some 2.8 MB; compact, 0.8 MB.
TEST_F(SaveTest, ALongListThatOnlyANewerBuildKnowsIsKeptInAFileThatCanBeReadBack) {
    std::string list = "[0";
    for (int entry = 1; entry < 400'000; ++entry) list += ",0";
    list += "]";
    Put("progress.json", Format(R"({{"FromNewerBuild":{0},"Gold":1}})", list));
    Open().Save("Gold", 2);
    // The second save has to read back nothing itself, but the stores opened for it and after it
    // do, so a file grown past the limit would show up as a lost value or a message.
    Open().Save("Gold", 3);
    EXPECT_EQ(Open().Load("Gold", 0), 3);
    EXPECT_EQ(Contents("progress.json"), Format(R"({{"FromNewerBuild":{0},"Gold":3}})", list));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SaveTest, ValuesTooLargeToBeReadBackAreNotSavedAndTheFilesStayAsTheyWere) {
    SaveStore store = Open();
    store.Save("Gold", 1);
    store.Save("Gold", 2);
    const std::string file = Contents("progress.json");
    const std::string backup = Contents("progress.backup.json");
    // At 2,100,000 characters the motto alone exceeds the limit of 2,097,152 bytes.
    store.Save("Motto", std::string(2'100'000, 'x'));
    // A small change, but the motto is still among the store's values, so this save is refused
    // too. The log must hold only one message for both.
    store.Save("Gold", 3);
    EXPECT_EQ(Contents("progress.json"), file);
    EXPECT_EQ(Contents("progress.backup.json"), backup);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("larger than the 2097152 bytes that can be read back")));
    EXPECT_EQ(Open().Load("Gold", 0), 2);
}

TEST_F(SaveTest, ARecordDamagedInBothFilesKeepsWhatIsSoundAndBothFilesAreSetAside) {
    const std::string file = R"({"Career": {"wins": "x", "rank": "Sergeant"}, "Flag": true})";
    const std::string backup = R"({"Career": {"wins": -1}})";
    Put("progress.json", file);
    Put("progress.backup.json", backup);
    SaveStore store = OpenChecked();
    // Neither file has a usable wins, so the caller's default of 3 stands in, while the sound rank
    // is kept from the file.
    EXPECT_EQ(store.Load("Career", Career{.wins = 3}), (Career{3, Rank::Sergeant}));
    EXPECT_TRUE(store.Load("Flag", false));
    EXPECT_TRUE(Logged("progress.json: Career.wins must be a number; its backup holds it damaged too"));
    EXPECT_TRUE(Logged(Format("{0} and {1} are both damaged, and are set aside at the next save",
                              PathOf("progress.json"), PathOf("progress.backup.json"))));

    store.Save("Flag", false);
    EXPECT_EQ(Contents("progress.damaged-1.json") + Contents("progress.damaged-2.json"), file + backup);
    // With both files set aside, this first save has no sound file to turn into a backup.
    EXPECT_FALSE(store.HasFile("progress.backup.json"));
    log.clear();
    // The default now gives 0, so the 3 from the earlier load was not written to the file. A wins
    // that is missing, with no backup to say otherwise, is not damage, hence the empty log.
    EXPECT_EQ(OpenChecked().Load("Career", Career()), (Career{0, Rank::Sergeant}));
    EXPECT_THAT(log, testing::IsEmpty());
}

// The game saves at once what it has just loaded, which must not cost the player the backup.
TEST_F(SaveTest, AProcessKilledAfterSavingOverADamagedFileLeavesTheBackupAsItWas) {
    Put("progress.json", R"({"Career": {"wins": "abc"}})");
    Put("progress.backup.json", kBackup);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveStore store = OpenChecked();
        store.Save("Career", Career());
        // SIGKILL ends the child at once, with no destructors run and nothing flushed, as in a
        // crash. It also keeps the child from going on with the tests that belong to the parent.
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
    EXPECT_EQ(Contents("progress.backup.json"), kBackup);
    // Removing the new file forces the next start to use the backup, which shows that it is not
    // only unchanged but still readable.
    std::filesystem::remove(PathOf("progress.json"));
    EXPECT_EQ(OpenChecked().Load("Career", Career()), (Career{5, Rank::Sergeant, {1}}));
}

TEST_F(SaveTest, AGarbledBackupBesideASoundFileIsSetAsideRatherThanOverwritten) {
    Put("progress.json", R"({"Gold": 2})");
    Put("progress.backup.json", "garbage");
    SaveStore store = Open();
    EXPECT_EQ(store.Load("Gold", 0), 2);
    EXPECT_THAT(log, testing::ElementsAre(testing::EndsWith(
                         "progress.backup.json is damaged and is being set aside; starting from progress.json")));
    store.Save("Gold", 3);
    EXPECT_EQ(Contents("progress.damaged-1.json"), "garbage");
    // The backup is now the file as it stood before the save, text and all. The garbage has moved
    // to its numbered name instead of being replaced.
    EXPECT_EQ(Contents("progress.backup.json"), R"({"Gold": 2})");
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewValue) {
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveStore store = Open();
            // Goes on from the count that the round before left, since the folder is not emptied.
            // Each round thus also tests a start from whatever the last kill left behind.
            for (int count = store.Load("Count", 0) + 1;; ++count) {
                store.Save("Count", count);
                // The count is sent only after Save has returned, so a number that the parent
                // reads is one that must be in the file.
                if (write(pipeEnds[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent's own copy of the writing end has to go. While it is open, the reads below
        // would wait for ever instead of ending when the child dies.
        close(pipeEnds[1]);
        int confirmed = 0;
        // Waits until the child has finished one save, so the kill cannot come before there is
        // anything to find.
        const bool began = read(pipeEnds[0], &confirmed, sizeof confirmed) > 0;
        // Moves the kill from 0 to about 1400 microseconds after the first save, so that over the
        // rounds it hits different moments of a save.
        usleep(round * 7);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, so that confirmed ends as the last count the child reported. Earlier
        // reports may have piled up before the kill.
        while (read(pipeEnds[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(pipeEnds[0]);
        ASSERT_TRUE(began);
        // The child may die after a save has taken effect but before reporting it, so one more
        // than the last report is right too. Anything less would be a lost save.
        ASSERT_THAT(Open().Load("Count", 0), testing::AnyOf(confirmed, confirmed + 1));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SaveTest, NothingOfABatchIsOnDiskUntilAllOfItIs) {
    SaveStore store = Open();
    store.Save("Gold", 9);
    {
        const SaveStore::Batch purchase(store);
        store.Save("Gold", 4);
        {
            // The end of an inner batch must not write, or Gold and Owned could be split by a
            // crash. Only the end of the outer one does.
            const SaveStore::Batch inner(store);
            store.Save("Owned", true);
        }
        // The store itself sees the new value at once, while a new store on the same folder still
        // reads the 9.
        EXPECT_EQ(store.Load("Gold", 0), 4);
        EXPECT_EQ(Open().Load("Gold", 0), 9);
    }
    EXPECT_EQ(Open().Load("Gold", 0), 4);
    EXPECT_TRUE(Open().Load("Owned", false));
}

// A save writes the new file whole before it touches the others, so a run that dies before its renames, or between
// them, leaves the newest values whole in the unfinished file.
TEST_F(SaveTest, AWholeUnfinishedFileIsTheNewestThereIsAndIsNeverLost) {
    const struct {
        // With nullopt there is no progress.json at all, as after the first rename of a save has
        // moved it to the backup.
        std::optional<std::string_view> file;
        std::string_view unfinished;
        int gold;
        std::string_view backupAfter;  // once something else is saved
    } kCases[] = {
        {std::nullopt, R"({"Gold": 2})", 2, R"({"Gold": 2})"},      // died between the renames
        {std::nullopt, R"({"Gold": 2)", 1, R"({"Gold": 1})"},       // died while writing it
        {R"({"Gold": 3})", R"({"Gold": 4})", 4, R"({"Gold": 4})"},  // died before the renames
        {R"({"Gold": 3})", R"({"Gold": 4)", 3, R"({"Gold": 3})"},   // died while writing it
        {R"({"Gold": 3)", R"({"Gold": 4})", 4, R"({"Gold": 4})"},   // and the file is damaged
    };
    for (const auto& [file, unfinished, gold, backupAfter] : kCases) {
        SCOPED_TRACE(unfinished);
        Empty();
        // The backup always holds 1, so the gold that is read tells which of the three files it
        // came from.
        Put("progress.backup.json", R"({"Gold": 1})");
        if (file) Put("progress.json", *file);
        Put("progress.json.tmp", unfinished);

        SaveStore store = Open();
        EXPECT_EQ(store.Load("Gold", 0), gold);
        // Saves an unrelated key, so the gold has to be carried over from wherever it was found.
        // What was read must also end up as the new backup.
        store.Save("Other", 1);
        EXPECT_EQ(Open().Load("Gold", 0), gold);
        EXPECT_EQ(json::parse(Contents("progress.backup.json")), json::parse(backupAfter));
        EXPECT_FALSE(store.HasFile("progress.json.tmp"));
    }
    // This is the whole log of all five rows. Only the damaged progress.json is worth a message,
    // and an unfinished file that was cut short is dropped without one.
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("progress.json is damaged and is being set aside; "
                                                             "starting from progress.json.tmp")));

    Empty();
    // An unfinished file left by Delete would be taken for the newest values at the next start and
    // bring the deleted progress back.
    Put("progress.json.tmp", R"({"Gold": 2})");
    SaveStore(folder.Path()).Delete();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Whatever the folder holds, each next start reads at least what the start before it read, however far the save in
// between got. The save meets a full disk, is stopped before each of its steps in turn, and is at last let finish.
TEST_F(SaveTest, ASaveStoppedAtAnyStepOverDamagedFilesLeavesAllThatWasRead) {
    // Wins is 6 in the backup, 7 in the file and 8 in the unfinished one, so the number read shows
    // its source.
    constexpr std::string_view kSound = R"({"wins": 6, "rank": "Sergeant", "medals": []})";
    const struct {
        std::string_view name;
        std::string file;
        std::string backup;
        int wins;       // Career, as it was read
        int rivalWins;  // Rival, as it was read
    } kFolders[] = {
        {"one damaged record, taken from a sound backup",
         R"({"Career": {"wins": 7, "rank": "Sergeant", "medals": []}, "Rival": {}})",
         Format(R"({{"Career": {0}, "Rival": {{"wins": 3, "rank": "Private", "medals": []}}}})", kSound), 7, 3},
        {"the same damaged record in both",
         R"({"Career": {"wins": 7, "rank": "Sergeant", "medals": []}, "Rival": {"wins": -1}})",
         Format(R"({{"Career": {0}, "Rival": {{"wins": -1}}}})", kSound), 7, 0},
        {"an unreadable file beside a backup with a damaged record", R"({"Career": {"wi)",
         Format(R"({{"Career": {0}, "Rival": {{"wins": -1}}}})", kSound), 6, 0},
        {"no file, and a whole unfinished one beside the backup", "",
         Format(R"({{"Career": {0}, "Rival": {{"wins": 3, "rank": "Private", "medals": []}}}})", kSound), 8, 3},
    };
    for (const auto& [name, file, backup, wins, rivalWins] : kFolders) {
        // Round -1 is the full disk. From 0 on, the child is killed before one step further each
        // time, until a save gets through. The folder is made afresh for each round.
        for (int stop = -1;; ++stop) {
            SCOPED_TRACE(
                Format("{0}, {1}", name, stop < 0 ? "on a full disk" : Format("stopped before step {0}", stop)));
            Empty();
            // An empty file column means that progress.json is absent and that a whole unfinished
            // file stands there instead.
            Put(file.empty() ? "progress.json.tmp" : "progress.json",
                file.empty() ? R"({"Career": {"wins": 8, "rank": "Sergeant", "medals": []}})" : file);
            Put("progress.backup.json", backup);

            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (stop < 0) {
                    // Going over the file size limit normally kills the process with this signal.
                    // Ignored, the write fails with an error instead, as on a full disk, and 8
                    // bytes are too few for any of these files.
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit full{};
                    getrlimit(RLIMIT_FSIZE, &full);
                    full.rlim_cur = 8;
                    setrlimit(RLIMIT_FSIZE, &full);
                }
                SaveStore store = OpenChecked();
                int step = 0;
                store.beforeEachStep = [&](std::string_view) {
                    // Compares before counting up, so with stop at 0 the child dies before the
                    // first step has done anything.
                    if (step++ == stop) kill(getpid(), SIGKILL);
                    return std::error_code();
                };
                store.Save("Flag", true);
                // Leaves without running destructors, so the child does not delete the temporary
                // folder that the parent is about to read.
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);

            const SaveStore next = OpenChecked();
            EXPECT_EQ(next.Load("Career", Career()).wins, wins);
            EXPECT_EQ(next.Load("Rival", Career()).wins, rivalWins);
            // A killed child has not exited, so its flag may or may not be stored and is not
            // checked. One that exited either met the full disk and saved nothing, or had fewer
            // steps than stop, which means that each step has had its turn and the next folder
            // follows.
            if (WIFEXITED(status)) {
                EXPECT_EQ(next.Load("Flag", false), stop >= 0);
                if (stop >= 0) break;
            }
        }
    }
}

// A new folder and each rename are made durable in the folder that holds them, or a power cut could take them back.
TEST_F(SaveTest, EachSaveSyncsTheFolderAfterItsRenames) {
    // Neither new nor folder exists yet, so two folders are made, and the folder above each is
    // synced.
    SaveStore store(PathOf("new/folder"));
    std::vector<std::string> steps;
    store.beforeEachStep = [&](std::string_view step) {
        steps.emplace_back(step);
        return std::error_code();
    };
    store.Save("Gold", 1);
    store.Save("Gold", 2);
    // The first save has no file to keep, so it makes one rename. The second moves the file to the
    // backup first, and only then puts the new one in its place.
    EXPECT_THAT(steps, testing::ElementsAre("make the folder", "sync the folder that holds it",
                                            "sync the folder that holds it", "write progress.json.tmp",
                                            "sync progress.json.tmp", "rename progress.json.tmp to progress.json",
                                            "sync the folder", "write progress.json.tmp", "sync progress.json.tmp",
                                            "rename progress.json to progress.backup.json",
                                            "rename progress.json.tmp to progress.json", "sync the folder"));
}

// A step of a save that fails with an error, rather than being killed, leaves the folder as it stands then, and the
// store goes on from what that holds. Each step of a save fails in turn, in each of these folders. After each, the
// error is told once and truly; a run that dies at any step of the next save keeps at least what the failed one had
// written whole, or else what was there before it; and from then on the session saves as if nothing had failed.
TEST_F(SaveTest, AStepThatFailsCostsNoLaterSave) {
    // The doubled braces print as single ones, so careerOf(1) gives a record with wins 1 and
    // fileOf wraps that in a whole file.
    const auto careerOf = [](int wins) { return Format(R"({{"wins": {0}, "rank": "Private", "medals": []}})", wins); };
    const auto fileOf = [&](int wins) { return Format(R"({{"Career": {0}}})", careerOf(wins)); };
    const struct {
        std::string_view name;
        std::string_view place;  // of the store's folder in the test's, where that is not the test's own
        std::map<std::string_view, std::string> files;
        int wins;  // as read
    } kFolders[] = {
        {"a file and its backup", "", {{"progress.json", fileOf(1)}, {"progress.backup.json", fileOf(0)}}, 1},
        {"a whole unfinished file where no file stands",
         "",
         {{"progress.json.tmp", fileOf(1)}, {"progress.backup.json", fileOf(0)}},
         1},
        {"a whole unfinished file beside the file and its backup",
         "",
         {{"progress.json", fileOf(1)}, {"progress.json.tmp", fileOf(2)}, {"progress.backup.json", fileOf(0)}},
         2},
        {"a cut-short unfinished file beside the file and its backup",
         "",
         {{"progress.json", fileOf(1)},
          {"progress.json.tmp", R"({"Career": {"wi)"},
          {"progress.backup.json", fileOf(0)}},
         1},
        {"a file with a damaged record beside its backup",
         "",
         {{"progress.json", Format(R"({{"Career": {0}, "Rival": {{"wins": -1}}}})", careerOf(1))},
          {"progress.backup.json", Format(R"({{"Career": {0}, "Rival": {1}}})", careerOf(0), careerOf(5))}},
         1},
        {"a record damaged in both files",
         "",
         {{"progress.json", Format(R"({{"Career": {0}, "Rival": {{"wins": -1}}}})", careerOf(1))},
          {"progress.backup.json", Format(R"({{"Career": {0}, "Rival": {{"wins": -1}}}})", careerOf(0))}},
         1},
        {"a folder yet to be made", "new/folder", {}, 0},
    };
    // A kill leaves the folder as it stands, so what a new store reads after one is read in a copy taken there.
    const auto winsInACopy = [&](const std::string& where) {
        // The copy matters because opening a store can itself move files, which would disturb the
        // session under test.
        const TemporaryFolder copy;
        // Takes the error when the store's folder does not exist yet. The copy then stays empty
        // and reads as 0 wins.
        std::error_code notMadeYet;
        std::filesystem::copy(where, copy.Path(), std::filesystem::copy_options::recursive, notMadeYet);
        const std::vector<std::string> told = log;
        const int wins = SaveStore(copy.Path(), &ReadSaved).Load("Career", Career()).wins;
        log = told;  // what a store says of the copy's files is not the session's
        return wins;
    };
    for (const auto& [name, place, files, wins] : kFolders) {
        // Each pass makes the folder afresh and lets one step fail, the first, then the second and
        // so on.
        for (std::size_t failing = 0;; ++failing) {
            Empty();
            for (const auto& [file, text] : files) Put(file, text);
            const std::string where = place.empty() ? folder.Path() : PathOf(place);
            SaveStore store(where, &ReadSaved);
            log.clear();  // what it says of a damaged record

            std::vector<std::string> steps;
            store.beforeEachStep = [&](std::string_view step) {
                steps.emplace_back(step);
                // The step has just been added to the list, so the size is failing + 1 exactly
                // once and the steps after it succeed.
                return steps.size() == failing + 1 ? std::make_error_code(std::errc::io_error) : std::error_code();
            };
            store.Save("Career", Career{.wins = wins + 1});
            // The save needed no more than failing steps, so the hook never returned an error and
            // this folder is done.
            if (steps.size() <= failing) break;  // each step has failed once
            const std::string failed = steps[failing];
            SCOPED_TRACE(Format("{0}, step {1} failing: {2}", name, failing, failed));
            const auto beforeIt = std::ranges::subrange(steps.begin(), steps.begin() + failing);
            const bool inPlace = failed.starts_with("sync the folder");  // the renames or the folders stand
            // Once the unfinished file has been synced, the new value is whole on disk, even if a
            // later rename fails. Before that, only the old value can be counted on.
            const bool whole = inPlace || std::ranges::find(beforeIt, "sync progress.json.tmp") != beforeIt.end();
            const int kept = whole ? wins + 1 : wins;
            EXPECT_EQ(winsInACopy(where), kept);
            if (inPlace) {
                // Each also accepts an empty log, so a failed folder sync may go without a
                // message. If there is one, it must say that the progress is saved.
                EXPECT_THAT(log, testing::Each(testing::HasSubstr("Progress is saved in")));
                EXPECT_THAT(log, testing::Each(testing::HasSubstr("cannot be synced: Input/output error")));
            } else {
                EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(
                                     whole ? "as progress.json.tmp, which the next start reads, but it cannot take "
                                             "the place of progress.json: Input/output error"
                                           : "Progress cannot be saved in")));
            }
            const bool owed = !log.empty() && inPlace;
            log.clear();

            steps.clear();
            std::vector<int> read;
            store.beforeEachStep = [&](std::string_view step) {
                steps.emplace_back(step);
                // Reads a copy of the folder before each step of the next save, which is what a
                // start would find had the run died there.
                read.push_back(winsInACopy(where));
                return std::error_code();
            };
            store.Save("Career", Career{.wins = wins + 2});
            // What is read may already be the newest value but must never fall below what the
            // failed save had kept.
            EXPECT_THAT(read, testing::Each(testing::AllOf(testing::Ge(kept), testing::Le(wins + 2))));
            EXPECT_EQ(winsInACopy(where), wins + 2);
            EXPECT_EQ(steps.front().starts_with("sync the folder"), owed);  // a sync told as owed is made good first

            steps.clear();
            store.beforeEachStep = [&](std::string_view step) {
                steps.emplace_back(step);
                return std::error_code();
            };
            store.Save("Career", Career{.wins = wins + 3});
            // These are the steps of an ordinary save with a file and a backup in place, so
            // nothing of the failure lingers: no repeated sync, no clearing up and no skipped
            // backup.
            EXPECT_THAT(steps, testing::ElementsAre("write progress.json.tmp", "sync progress.json.tmp",
                                                    "rename progress.json to progress.backup.json",
                                                    "rename progress.json.tmp to progress.json", "sync the folder"));
            EXPECT_EQ(SaveStore(where).Load("Career", Career()).wins, wins + 3);
            // Looks at the name itself rather than at what a link there might point to, so a link
            // to nothing would count as left behind too.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(where + "/progress.json.tmp")));
            EXPECT_THAT(log, testing::IsEmpty());
        }
    }
}

// The store writes only files of its own making, and none of them through a link or into a pipe.
TEST_F(SaveTest, WhatStandsWhereTheUnfinishedFileGoesIsClearedAndNothingOutsideTheFolderChanges) {
    const TemporaryFolder outside;
    const std::filesystem::path kept = std::filesystem::path(outside.Path()) / "kept.json";
    // Nothing creates this file. A store that wrote through the link to it would, and the check
    // further down would find it.
    const std::filesystem::path unmade = std::filesystem::path(outside.Path()) / "unmade.json";
    const std::filesystem::path unfinished = PathOf("progress.json.tmp");
    const struct {
        std::string_view name;
        // Puts the obstacle in place, after an ordinary save has made a sound progress.json.
        std::function<void()> make;
        bool told;  // a file of the store's own is removed without a word
    } kCases[] = {
        {"a link to a file outside", [&] { std::filesystem::create_symlink(kept, unfinished); }, true},
        {"a link to nothing", [&] { std::filesystem::create_symlink(unmade, unfinished); }, true},
        {"a link to the file", [&] { std::filesystem::create_symlink(PathOf("progress.json"), unfinished); }, true},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(unfinished.c_str(), 0644), 0); }, true},
        {"a folder holding a file",
         [&] {
             // A folder with something in it cannot be cleared by a plain remove, nor can a file
             // be renamed over it.
             std::filesystem::create_directory(unfinished);
             std::ofstream(unfinished / "inside") << "x";
         },
         true},
        {"a second name of a file outside", [&] { std::filesystem::create_hard_link(kept, unfinished); }, false},
    };
    for (const auto& [name, make, told] : kCases) {
        SCOPED_TRACE(name);
        Empty();
        // Written afresh for each row, since the links and the second name lead to it and a store
        // that opened one of them for writing would change it.
        std::ofstream(kept) << "outside";
        Open().Save("Gold", 1);
        make();
        log.clear();

        SaveStore store = Open();
        // The first save meets the obstacle and the second must find the way clear. Two are also
        // needed for the backup to hold the 2.
        store.Save("Gold", 2);
        store.Save("Gold", 3);
        EXPECT_EQ(Open().Load("Gold", 0), 3);
        EXPECT_EQ(json::parse(Contents("progress.backup.json")), json::parse(R"({"Gold": 2})"));
        for (const char* file : {"progress.json", "progress.backup.json"}) {
            // A link that was renamed along with the rest would read back correctly, so the type
            // of each file is checked as well as its contents.
            EXPECT_EQ(std::filesystem::symlink_status(PathOf(file)).type(), std::filesystem::file_type::regular);
        }
        EXPECT_EQ(ContentsOf(kept), "outside");
        EXPECT_FALSE(std::filesystem::exists(unmade));
        EXPECT_EQ(log.size(), told ? 1 : 0);
        if (told) {
            EXPECT_THAT(log.front(),
                        testing::EndsWith("progress.json.tmp is not a file of the game's own, and is set aside"));
        }
        // The second name is an ordinary file, so it counts as the store's own: it is removed,
        // which leaves the outside file whole, and nothing is set aside. The rest keep their entry
        // under the damaged name, and a link is judged as such and not by its target.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(PathOf("progress.damaged-1.json"))), told);
    }
}
// Permissions do not stop a superuser, so a file stands where the folder should be.
TEST_F(SaveTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTriedAgain) {
    Put("blocked", "");
    SaveStore store(PathOf("blocked"));
    for (const int gold : {1, 2, 3}) store.Save("Gold", gold);
    // The session keeps its newest value although none of the three saves reached the disk, and
    // they share one message.
    EXPECT_EQ(store.Load("Gold", 0), 3);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Progress cannot be saved")));

    std::filesystem::remove(PathOf("blocked"));
    // The value is the same as in the last save. It must still be written, because that save
    // failed, so a value may be skipped as unchanged only once it is on disk.
    store.Save("Gold", 3);
    EXPECT_EQ(SaveStore(PathOf("blocked")).Load("Gold", 0), 3);
}

TEST_F(SaveTest, ADiskThatFillsUpInMidWriteLeavesTheFileAndItsBackupAsTheyWere) {
    SaveStore store = Open();
    store.Save("Gold", 1);
    store.Save("Gold", 2);
    const std::string file = Contents("progress.json");
    const std::string backup = Contents("progress.backup.json");

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. The hard one stays, as a process without privileges could
    // not raise it again.
    const rlimit full{8, roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int gold : {3, 4}) store.Save("Gold", gold);
    // Lifted before the expectations run, since the limit holds for every file that the process
    // writes, including a test report.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(store.Load("Gold", 0), 4);
    EXPECT_EQ(Contents("progress.json"), file);
    EXPECT_EQ(Contents("progress.backup.json"), backup);
    // The part that was written before the disk filled up is removed again.
    EXPECT_FALSE(store.HasFile("progress.json.tmp"));
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Progress cannot be saved")));
}

}  // namespace
