/*
 * Catches fmt's error for a misfit, such as "{1}" with one argument, and yields the raw pattern.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

namespace Engine::Detail {

std::string FormatPacked(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace Engine::Detail
