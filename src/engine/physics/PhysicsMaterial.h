#pragma once

namespace Engine {

// How a solid surface rubs and bounces. Where two meet, the frictions are multiplied and the livelier bounce counts.
struct PhysicsMaterial {
    float friction = 0.8f;
    float bounciness = 0;  // 0..1

    template <class Fields>
    void Describe(Fields& fields) {
        fields("friction", friction, {.min = 0, .max = 10});
        fields("bounciness", bounciness, {.min = 0, .max = 1});
    }
};

}  // namespace Engine
