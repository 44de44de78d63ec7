/*
 * Tests the local ad network, publisher and event journal without the rest of the game. The
 * fixture makes a temporary folder the application's data folder, so the remote values are read
 * from there and the journal is written there. Script calls change how a provider behaves, Wait
 * moves time on, and Note records events by name so that their order can be compared.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/base/TemporaryFolder.h"
#include "providers/local/LocalProviders.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Providers;
using testing::ElementsAre;

class LocalProviderTest : public EngineTest {
protected:
    LocalProviderTest() { Facility<ApplicationInfo>().dataFolder = folder.Path(); }

    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        Hear(event, [this, name] { heard.push_back(name); });
    }

    std::filesystem::path PathOf(const char* file) const { return std::filesystem::path(folder.Path()) / file; }

    TemporaryFolder folder;
    std::vector<std::string> heard;
};

TEST_F(LocalProviderTest, AVideoPaysBeforeItClosesAndOnlyAfterItsCountdown) {
    LocalAdNetwork& ads = Local().ads;
    Note(ads.rewarded.onOpened, "opened");
    Note(ads.rewarded.onRewarded, "rewarded");
    Note(ads.rewarded.onClosed, "closed");
    Note(ads.rewarded.onShowFailed, "failed");
    // With game time stopped, the video's loading and countdown have to run on real time.
    Time::SetScale(0);

    // The two durations lie either side of a countdown of about 3 seconds: 2.9 closes without a
    // reward and 3.1 earns it. The first show in each round comes before loading has finished and
    // must fail.
    for (const float watched : {2.9f, 3.1f}) {
        ads.LoadRewardedVideo();
        ads.ShowRewardedVideo("Too soon");
        Wait(0.5f);
        ads.ShowRewardedVideo("Loaded");
        EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        Wait(watched);
        ads.CloseCard();
        // Closing again must not report a second "closed".
        ads.CloseCard();
        Wait(1);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "opened", "closed", "failed", "opened", "rewarded", "closed"));
}

TEST_F(LocalProviderTest, VideosComeBackByThemselvesWhenThereIsFillAgain) {
    LocalAdNetwork& ads = Local().ads;
    ads.TrackNetworkState();
    ads.LoadRewardedVideo();
    Wait(1);
    // Connected after the first video has loaded, so that arrival is not counted among the
    // changes.
    Note(ads.rewarded.onAvailabilityChanged, "changed");

    ASSERT_TRUE(Script("noFill", "on"));
    Wait(5);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ASSERT_TRUE(Script("noFill", "off"));
    Wait(3);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // One change when the video goes and one when it returns. The failed attempts during the 5
    // seconds without fill must add none.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalProviderTest, ScriptsThatAreNotUnderstoodAreRefused) {
    EXPECT_FALSE(Script("weather", "on"));
    EXPECT_FALSE(Script("noFill", "perhaps"));
    // The first value begins like a number but has a letter behind it, and the second is beyond
    // the 32-bit maximum of 2147483647.
    EXPECT_FALSE(Script("remote.Key", "2x"));
    EXPECT_FALSE(Script("remote.Key", "99999999999"));
}

TEST_F(LocalProviderTest, OnlyWholeNumbersInTheRemoteFileCount) {
    // 4294967298 is 2 to the power of 32, plus 2, so cutting it to 32 bits would pass it off as a
    // valid 2. The 100000 open brackets would exhaust the stack of a parser that recurses without
    // a limit.
    const std::pair<std::string, int> cases[]{
        {R"({"Key": 2})", 2},           {R"({"Key": "2"})", -1}, {R"({"Key": 2.5})", -1},
        {R"({"Key": 4294967298})", -1}, {R"({"Key": 2)", -1},    {std::string(100000, '['), -1},
    };
    for (const auto& [text, expected] : cases) {
        std::ofstream(PathOf(LocalPublisher::kRemoteFile)) << text;
        LocalPublisher publisher(Local().journal);
        publisher.Initialize();
        EXPECT_EQ(publisher.RemoteValue("Key", -1), expected) << text.substr(0, 30);
    }
}

TEST_F(LocalProviderTest, TheJournalStaysBoundedAndKeepsTheNewestEvents) {
    for (int i = 0; i < 200; ++i) Current().analytics.SendDesignEvent(std::string(1000, 'x'));
    Current().publisher.NotifyLevelFailed(7, "A \"quoted\" name");

    std::uintmax_t bytes = 0;
    // Adds up the whole folder, so events moved into another file would count towards the bound
    // too.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * EventJournal::kMaxBytes);

    std::ifstream journal(PathOf(EventJournal::kFile));
    std::string last;
    // The newest event has to be the last line, and it must survive the 200 long ones written
    // before it.
    for (std::string line; std::getline(journal, line);) last = line;
    EXPECT_EQ(last, R"({"event":"levelFailed","level":7,"name":"A \"quoted\" name"})");
}

// A pipe would hold the game up until something read it, and a link would write the events elsewhere.
TEST_F(LocalProviderTest, TheJournalWritesNeitherIntoAPipeNorThroughALink) {
    const TemporaryFolder outside;
    const std::filesystem::path elsewhere = std::filesystem::path(outside.Path()) / "elsewhere.jsonl";
    std::ofstream(elsewhere) << "";
    ASSERT_EQ(mkfifo(PathOf(EventJournal::kFile).c_str(), 0644), 0);
    // Nothing reads from the pipe, so the test getting past this call is itself the check.
    Current().analytics.SendDesignEvent("ThroughAPipe");
    std::filesystem::remove(PathOf(EventJournal::kFile));
    std::filesystem::create_symlink(elsewhere, PathOf(EventJournal::kFile));
    Current().analytics.SendDesignEvent("ThroughALink");
    // The target was created empty, so any size above 0 would mean that an event went through the
    // link.
    EXPECT_EQ(std::filesystem::file_size(elsewhere), 0u);
}

}  // namespace
}  // namespace Testing
