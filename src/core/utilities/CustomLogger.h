#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace Engine {
class Component;
}

// Writes "[product][ComponentClass] message" to the engine log. `canLog` is the component's own switch.
class CustomLogger {
public:
    enum class LogColor { White, Green, Red, Blue, Yellow, Cyan, Orange, Magenta };

    static std::string TextFormat(const Engine::Component& component, std::string_view message);

    static void Log(const Engine::Component& component, std::string_view message, bool canLog = true);
    static void LogWarning(const Engine::Component& component, std::string_view message, bool canLog = true);
    static void LogError(const Engine::Component& component, std::string_view message, bool canLog = true);

    // The coloured record dumps are switched off: this writes nothing.
    static void LogColored(const Engine::Component&, std::string_view /*message*/, LogColor) {}

    static std::string_view Hex(LogColor color);
};
