#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace Engine {

namespace Detail {

template <class T>
decltype(auto) Printable(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else {
        return value;
    }
}

std::string FormatPacked(std::string_view pattern, fmt::format_args arguments);

}  // namespace Detail

// Fills "{0}", "{1}"... with the arguments. Patterns may come from assets, so one that does not fit its arguments
// is returned as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Detail::FormatPacked(pattern, fmt::make_format_args(Detail::Printable(args)...));
}

}  // namespace Engine
