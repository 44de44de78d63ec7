#pragma once

#include "engine/tween/Ease.h"

namespace Engine {
class Fields;
}

namespace Utilities::Tween {

// The recipe {duration, delay, ease} that components and settings expose. Any tween takes it as its timing.
struct TweenSetup : Engine::TweenTiming {
    using TweenTiming::TweenTiming;

    void Describe(Engine::Fields& fields);
};

}  // namespace Utilities::Tween
