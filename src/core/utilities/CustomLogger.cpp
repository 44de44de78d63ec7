/*
 * Prefixes messages with the product name and the class of the calling component, then hands them
 * to the engine log at one of three levels. The logging methods test canLog before they build the
 * text, so a silenced call costs no formatting.
 */
#include "core/utilities/CustomLogger.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

std::string CustomLogger::TextFormat(const Engine::Component& component, std::string_view message) {
    return Engine::Format("[{0}][{1}] {2}", Engine::Application().productName,
                          Engine::SimpleTypeName(typeid(component)), message);
}

void CustomLogger::Log(const Engine::Component& component, std::string_view message, bool canLog) {
    if (canLog) Engine::Log::Info(TextFormat(component, message));
}

void CustomLogger::LogWarning(const Engine::Component& component, std::string_view message, bool canLog) {
    if (canLog) Engine::Log::Warning(TextFormat(component, message));
}

void CustomLogger::LogError(const Engine::Component& component, std::string_view message, bool canLog) {
    if (canLog) Engine::Log::Error(TextFormat(component, message));
}

std::string_view CustomLogger::Hex(LogColor color) {
    switch (color) {
        case LogColor::Green: return "#00FF00";
        case LogColor::Red: return "#FF0000";
        case LogColor::Blue: return "#0000FF";
        case LogColor::Yellow: return "#FFFF00";
        case LogColor::Cyan: return "#00FFFF";
        case LogColor::Orange: return "#FFA500";
        case LogColor::Magenta: return "#FF00FF";
        // White has no case of its own and comes out here, as would a value outside the enum. The
        // results are string literals, so the returned view never dangles.
        default: return "#FFFFFF";
    }
}
