#pragma once

#include <cstddef>

namespace Engine {

// Asks for the first bytes of something that is about to be read. A walk over thousands of components spends most of
// its time waiting for memory, unless it asks a few places ahead. The pointer may be null.
inline void Prefetch(const void* start, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    // The null test sits in the loop's condition: as an early return, it led GCC 12 to drop the whole loop once
    // inlined, so that nothing was fetched at all.
    const auto* first = static_cast<const std::byte*>(start);
    for (std::size_t offset = 0; first && offset < bytes; offset += kCacheLine) __builtin_prefetch(first + offset);
}

}  // namespace Engine
