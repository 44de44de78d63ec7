/*
 * Runs the registration functions of the four prop groups in turn.
 */
#include "content/props/PropTemplates.h"

namespace Content {

void RegisterProps() {
    RegisterExplosiveProps();
    RegisterBreakableProps();
    RegisterPowerupProps();
    RegisterCoinProps();
}

}  // namespace Content
