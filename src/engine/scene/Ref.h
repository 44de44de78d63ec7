#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Entity;

namespace Detail {

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

// Lasts for the whole process, so that a Ref left over from an earlier run reads as empty. Slot 0 stays empty.
inline std::vector<Slot> slots(1);

}  // namespace Detail

// What a Ref can point to: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Rises in order of creation: use it, never an address, to sort entities or key a map.
    std::uint64_t Serial() const { return _serial; }

protected:
    Entity();
    ~Entity();  // empties every Ref to it

private:
    template <class T>
    friend class Ref;

    Detail::Handle _handle;
    std::uint64_t _serial;
};

// The way to keep hold of an object or component across frames. Once the target is destroyed it reads as empty, yet
// still compares equal to its copies. T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? static_cast<const Entity*>(target)->_handle : Detail::Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _handle(other._handle) {}

    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Target() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(Target());
        return *Get();
    }

    bool operator==(const Ref&) const = default;
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return Target() == nullptr; }

private:
    template <class Other>
    friend class Ref;

    Entity* Target() const {
        const Detail::Slot& slot = Detail::slots[_handle.index];
        return slot.generation == _handle.generation ? slot.entity : nullptr;
    }

    Detail::Handle _handle;
};

}  // namespace Engine
