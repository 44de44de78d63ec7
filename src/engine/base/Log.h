#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Format.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Where lines go; standard output while there is no sink.
    static void SetSink(LogSink sink);
    static void Print(LogLevel level, std::string_view line);

    // Lines of that level written so far in this run.
    static int Count(LogLevel level);
};

}  // namespace Engine
