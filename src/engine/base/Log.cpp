/*
 * Counts each written line by level, then hands it to the sink or prints it. Counts and sink share
 * one facility, so both reset with the run.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>

#include "engine/base/Facility.h"

namespace Engine {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array kLevelPrefixes{"", "warning: ", "error: "};

struct LogState {
    LogSink sink;
    std::array<int, kLevelPrefixes.size()> counts{};
};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& log = Facility<LogState>();
    ++log.counts[static_cast<std::size_t>(level)];
    if (log.sink) {
        log.sink(level, line);
    } else {
        Print(level, line);
    }
}

void Log::SetSink(LogSink sink) { Facility<LogState>().sink = std::move(sink); }

void Log::Print(LogLevel level, std::string_view line) {
    // A string_view need not end in a null, hence the explicit length.
    std::printf("%s%.*s\n", kLevelPrefixes[static_cast<std::size_t>(level)], static_cast<int>(line.size()),
                line.data());
    std::fflush(stdout);
}

int Log::Count(LogLevel level) { return Facility<LogState>().counts[static_cast<std::size_t>(level)]; }

}  // namespace Engine
