/*
 * Keeps a set of layers as 32 bits, one per layer, so that joining, intersecting and inverting
 * sets are single bitwise operations that return a new mask.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

// One of 32 groups by which physics filters objects. The game names them; a new object is on layer 0.
enum class Layer : std::uint8_t {};

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    // Layer 3 sets bit 3, giving 8. The layer must be below kLayerCount, as a longer shift is
    // undefined.
    constexpr LayerMask(Layer layer) : _bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= LayerMask(layer)._bits;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    // False for every layer when the mask is empty.
    constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr std::uint32_t Bits() const { return _bits; }

    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    // Private, so that callers build masks from layers, not raw numbers.
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

}  // namespace Engine
