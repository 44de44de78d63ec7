/*
 * Keeps a stack of deleters that Facility fills and EndFacilities empties.
 */
#include "engine/base/Facility.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& ShutdownSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

}  // namespace

void AtShutdown(void (*end)()) { ShutdownSteps().push_back(end); }

void EndFacilities() {
    auto& steps = ShutdownSteps();
    while (!steps.empty()) {
        // Popped before it runs, since a destructor may push a new step.
        const auto end = steps.back();
        steps.pop_back();
        end();
    }
}

}  // namespace Engine::Detail
