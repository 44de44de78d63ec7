/*
 * Matches values whose Engine::Distance from the expected one is at most the tolerance, and
 * reports that distance.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/math/Math.h"

namespace Testing {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << Engine::Distance(arg, expected) << " away";
    return Engine::Distance(arg, expected) <= tolerance;
}

}  // namespace Testing
