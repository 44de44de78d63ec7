/*
 * Plays from a saved game whose folder cannot be written, once for lack of permission and once for
 * lack of room. The save is laid down first, then a child process blocks the folder and plays on;
 * it must get through the levels, log the trouble in a single line and leave both files untouched.
 * The fault that it returns goes into the report.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "soak/Child.h"
#include "soak/Trials.h"

namespace Soak {

using namespace Engine;

namespace {

// Both change the whole process for good.

void MakeReadOnly(const std::string& folder) {
    chmod(folder.c_str(), S_IRUSR | S_IXUSR);

    // Root would write there all the same.
    __user_cap_header_struct thisProcess{.version = _LINUX_CAPABILITY_VERSION_3};
    // This version of the call fills two structures of 32 rights; CAP_DAC_OVERRIDE is in the
    // first.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &thisProcess, rights.data());
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &thisProcess, rights.data());
}

void MakeFull(const std::string& /*folder*/) {
    // A new file can still be opened and take 16 bytes, so a longer save breaks off in the middle.
    constexpr rlimit kBytesLeft{16, 16};
    // Writing past the limit raises this signal, which would end the process; ignored, it leaves a
    // write that fails.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kBytesLeft);
}

// A save of level 3 beside its backup of level 2, which the blocked folder must keep as they are.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSave{{
    {"progress.json", R"({"Progress": {"_levelCount": 3, "_levelSceneIndex": 1}})"},
    {"progress.backup.json", R"({"Progress": {"_levelCount": 2, "_levelSceneIndex": 0}})"},
}};

std::string PathOf(const std::string& folder, std::string_view file) { return Format("{0}/{1}", folder, file); }

std::string Contents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string PlayWithoutSaving(const Playtest::Options& options, int levels) {
    Playtest::Driver driver(options);
    driver.Start();
    if (!Playtest::Bot(Playtest::BotKind::Good, driver).PlayToLevel(3 + levels)) return driver.Failure();
    const int problems = Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning);
    // More than one problem is a fault as well, so a warning repeated at each attempt to save does
    // not pass.
    if (problems != 1 || !driver.Logged("Progress cannot be saved")) {
        return Format("{0} problems were logged, where one line should say that nothing can be saved", problems);
    }
    for (const auto& [file, text] : kSave) {
        if (Contents(PathOf(options.dataFolder, file)) != text) return Format("{0} has changed", file);
    }
    return {};
}

}  // namespace

Report BlockDataFolder(std::uint64_t seed, int levels) {
    Report report{.figures = Format("{0} levels on a read-only folder, and on a full one", levels)};
    for (const auto& blockage : {std::pair("read-only", &MakeReadOnly), std::pair("full", &MakeFull)}) {
        const TemporaryFolder folder;
        for (const auto& [file, text] : kSave) std::ofstream(PathOf(folder.Path(), file)) << text;
        const std::string fault = RunInChild([&] {
            // Blocked within the child, so that the dropped right and the size limit end with it
            // and the parent can still write the save for the next round.
            blockage.second(folder.Path());
            return PlayWithoutSaving({.dataFolder = folder.Path(), .seed = seed}, levels);
        });
        if (!fault.empty()) report.faults.push_back(Format("{0}: {1}", blockage.first, fault));
    }
    return report;
}

}  // namespace Soak
