/*
 * Names the timing fields for the engine's field description and keeps duration and delay from
 * being negative.
 */
#include "core/utilities/TweenSetup.h"

#include "engine/assets/Fields.h"

namespace Utilities::Tween {

void TweenSetup::Describe(Engine::Fields& fields) {
    fields("duration", duration, Engine::kNotNegative);
    fields("delay", delay, Engine::kNotNegative);
    fields("ease", ease);
}

}  // namespace Utilities::Tween
