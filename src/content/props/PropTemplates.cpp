#include "content/props/PropTemplates.h"

namespace Content {

void RegisterProps() {
    RegisterExplosiveProps();
    RegisterBreakableProps();
    RegisterPowerupProps();
}

}  // namespace Content
