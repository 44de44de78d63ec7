#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

// A dynamic_cast for hot paths. The answer depends only on the object's class, so it is worked out once for each class
// and then remembered: a cast that fails, as most do in a search, costs a few instructions rather than hundreds.
template <class To, class From>
To* QuickCast(From& object) {
    struct Answer {
        const std::type_info* objectClass;
        bool matches;
        std::ptrdiff_t offset;  // bytes
    };
    static std::array<Answer, 128> answers{};  // classes that share a place take turns in it

    const std::type_info* objectClass = &typeid(object);
    auto* bytes = reinterpret_cast<std::byte*>(&object);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(objectClass) / alignof(std::type_info) % answers.size()];
    if (answer.objectClass != objectClass) [[unlikely]] {
        To* match = dynamic_cast<To*>(&object);
        answer = {objectClass, match != nullptr, match ? reinterpret_cast<const std::byte*>(match) - bytes : 0};
    }
    return answer.matches ? reinterpret_cast<To*>(bytes + answer.offset) : nullptr;
}

}  // namespace Engine
