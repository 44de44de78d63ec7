#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Facility.h"
#include "engine/math/Math.h"

namespace Engine {

// A seeded generator that gives the same numbers on every machine (the standard distributions do not).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    float Value();                      // 0 <= value < 1
    float Range(float min, float max);  // min <= value <= max
    int Range(int min, int end);        // min <= value < end; `min` when the range is empty
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    // One of the items, of which there must be at least one.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint32_t NextBits();

    std::uint64_t _state;
};

// The one generator behind all gameplay. What only affects looks or sound keeps a stream of its own, so that a run
// replays the same whether or not it is drawn and heard.
inline RandomStream& Random() { return Facility<RandomStream>(); }

}  // namespace Engine
