#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* facility = nullptr;

void AtShutdown(void (*end)());
void EndFacilities();

}  // namespace Detail

// The running engine's one T. It is made on first use and ends with the Runtime, after every scene object and in
// reverse order of making, so that each run starts from nothing.
template <class T>
T& Facility() {
    if (!Detail::facility<T>) [[unlikely]] {
        Detail::facility<T> = new T();
        Detail::AtShutdown([] {
            delete Detail::facility<T>;
            Detail::facility<T> = nullptr;
        });
    }
    return *Detail::facility<T>;
}

}  // namespace Engine
