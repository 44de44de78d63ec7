/*
 * Demangles a type's name and trims it to the last part.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string_view name = readable ? readable.get() : type.name();
    // Cut first, as arguments may hold colons: "A::B<C::D>" becomes "A::B", then "B".
    name = name.substr(0, name.find('<'));
    // Without a colon, npos + 1 wraps to 0.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace Engine
