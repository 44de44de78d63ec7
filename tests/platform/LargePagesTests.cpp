#include "platform/LargePages.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace Testing {
namespace {

// The flags that the system lists for the mapping holding the address; empty if none holds it.
std::string FlagsOfMappingAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool holds = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " ", &start, &end) == 2) {
            holds = start <= at && at < end;
        } else if (holds && line.starts_with("VmFlags:")) {
            return line + " ";
        }
    }
    return {};
}

bool SystemHasLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream text;
    text << setting.rdbuf();
    return setting && text.str().find("[never]") == std::string::npos;
}

// Left unwritten, so that the system gives them no memory.
std::unique_ptr<char[]> Block(std::size_t bytes) { return std::unique_ptr<char[]>(new char[bytes]); }

TEST(LargePagesTest, TheHeapIsAdvisedAndSoIsWhatItGrowsBy) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
    if (!SystemHasLargePages()) GTEST_SKIP() << "this system has large pages switched off";
    constexpr std::size_t kMegabyte = 1 << 20;
    constexpr auto kLargePages = " hg ";

    Platform::UseLargePages();
    const auto first = Block(kMegabyte);
    const char* last = &first[kMegabyte - 1];  // the block may begin in the little that was used before the call
    EXPECT_NE(FlagsOfMappingAt(last).find(kLargePages), std::string::npos) << FlagsOfMappingAt(last);

    const void* end = sbrk(0);
    std::vector<std::unique_ptr<char[]>> more;
    while (more.size() < 200) more.push_back(Block(kMegabyte));
    ASSERT_GT(more.back().get(), end) << "the heap had room enough";
    Platform::UseLargePages();
    EXPECT_NE(FlagsOfMappingAt(more.back().get()).find(kLargePages), std::string::npos);
}

}  // namespace
}  // namespace Testing
