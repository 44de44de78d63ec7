#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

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
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &thisProcess, rights.data());
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &thisProcess, rights.data());
}

void MakeFull(const std::string& /*folder*/) {
    constexpr rlimit kBytesLeft{16, 16};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kBytesLeft);
}

std::string PlayWithoutSaving(const Playtest::Options& options, int levels) {
    Playtest::Driver driver(options);
    driver.Start();
    if (!Playtest::Bot(Playtest::BotKind::Good, driver).PlayToLevel(1 + levels)) return driver.Failure();
    const int problems = Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning);
    if (problems == 1 && driver.Logged("Progress cannot be saved")) return {};
    return Format("{0} problems were logged, where one line should say that nothing can be saved", problems);
}

}  // namespace

Report BlockDataFolder(std::uint64_t seed, int levels) {
    Report report{.figures = Format("{0} levels on a read-only folder, and on a full one", levels)};
    for (const auto& blockage : {std::pair("read-only", &MakeReadOnly), std::pair("full", &MakeFull)}) {
        const TemporaryFolder folder;
        const std::string fault = RunInChild([&] {
            blockage.second(folder.Path());
            return PlayWithoutSaving({.dataFolder = folder.Path(), .seed = seed}, levels);
        });
        if (!fault.empty()) report.faults.push_back(Format("{0}: {1}", blockage.first, fault));
    }
    return report;
}

}  // namespace Soak
