/*
 * Keeps the current lighting and the latest atmosphere in facilities.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Facility.h"

namespace Engine {

namespace {

struct AtmosphereSlot {
    Ref<Atmosphere> atmosphere;
};

}  // namespace

Lighting& Lighting::Current() { return Facility<Lighting>(); }

const Atmosphere* Atmosphere::Current() {
    const Ref<Atmosphere>& current = Facility<AtmosphereSlot>().atmosphere;
    return current && current->IsLive() ? current.Get() : nullptr;
}

// The lighting comes by value, so the level's own settings stay as they were and tints do not pile
// up from call to call.
Lighting Atmosphere::LaidOver(Lighting lighting) const {
    lighting.ambientSky = lighting.ambientSky * ambientTint;
    lighting.sky = {lighting.sky.zenith * zenithTint, lighting.sky.horizon * horizonTint};
    lighting.fogStart *= fogScale;
    // Both distances scale together: 0.5 turns 95 and 230 into 47.5 and 115.
    lighting.fogEnd *= fogScale;
    return lighting;
}

void Atmosphere::OnEnable() { Facility<AtmosphereSlot>().atmosphere = this; }

}  // namespace Engine
