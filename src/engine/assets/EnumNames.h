#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

// The compiler spells a template argument as "Space::Type::Member", or as the cast "(Space::Type)7" when no member has
// that value. So no enumeration has to list its names a second time.
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.find("Value = ")));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, std::size_t Count = 0>
constexpr std::size_t MemberCount() {
    if constexpr (MemberName<static_cast<E>(Count)>().empty()) {
        return Count;
    } else {
        return MemberCount<E, Count + 1>();
    }
}

template <class E, std::size_t... Index>
constexpr auto MemberNames(std::index_sequence<Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{MemberName<static_cast<E>(Index)>()...};
}

}  // namespace Detail

// The member names of an `enum class` whose values count up from 0.
template <class E>
inline constexpr auto kEnumNames = Detail::MemberNames<E>(std::make_index_sequence<Detail::MemberCount<E>()>());

// The member's name, or its number for a value outside the enumeration.
template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<E>.size() ? std::string(kEnumNames<E>[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace Engine
