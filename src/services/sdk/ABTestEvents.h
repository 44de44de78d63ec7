#pragma once

#include "core/Enums.h"
#include "engine/base/Event.h"

namespace Managers {

struct ABTestEvents {
    ABTestEvents() = delete;

    static inline Engine::Event<Enums::GameDifficultyVariant> OnConfigLoaded;
    static inline Engine::Event<int> OnDebugChangeVariant;  // the number typed into the debug panel
};

}  // namespace Managers
