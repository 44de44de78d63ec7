#include "platform/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Platform {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

constexpr int kHeapStep = 64 << 20;   // bytes: the heap grows by at least this much at a time
constexpr int kHeapBlock = 32 << 20;  // blocks up to this size come from the heap as well

char* HeapEnd() { return static_cast<char*>(sbrk(0)); }

}  // namespace

void UseLargePages() {
    static char* advisedTo = [] {
        char* start = HeapEnd();
        // Large pages pay only where the heap grows in long runs and is seldom given back.
        mallopt(M_MMAP_THRESHOLD, kHeapBlock);
        mallopt(M_TRIM_THRESHOLD, 2 * kHeapStep);
        mallopt(M_TOP_PAD, kHeapStep);
        // Grows the heap now, so that the world is built in memory already advised. Nothing is touched, so nothing
        // is taken from the system until it is used.
        void* volatile block = std::malloc(kHeapBlock / 2);
        std::free(block);
        return start;
    }();

    char* end = HeapEnd();
    if (end <= advisedTo) return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));  // advice starts on a page
    char* from = advisedTo - reinterpret_cast<std::uintptr_t>(advisedTo) % page;
    // Refused where the system has large pages switched off; the game runs on as before.
    madvise(from, static_cast<std::size_t>(end - from), MADV_HUGEPAGE);
    advisedTo = end;
}

#else

void UseLargePages() {}

#endif

}  // namespace Platform
