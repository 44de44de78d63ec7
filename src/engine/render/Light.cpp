/*
 * Lights take two paths: a directional one is kept in a shared slot for Sun() to return, and the
 * others hand the builder a lamp each time they are drawn.
 */
#include "engine/render/Light.h"

#include <cmath>

#include "engine/base/Facility.h"
#include "engine/render/DrawListBuilder.h"

namespace Engine {

namespace {

constexpr float kFullyLitShare = 0.7f;  // of a spot's angle

struct SunSlot {
    Ref<Light> light;
};

}  // namespace

const Light* Light::Sun() {
    const Ref<Light>& sun = Facility<SunSlot>().light;
    return sun && sun->IsLive() ? sun.Get() : nullptr;
}

void Light::OnEnable() {
    Drawable::OnEnable();
    // A newer sun replaces the older one, which does not come back when the newer goes off.
    if (type == LightType::Directional) Facility<SunSlot>().light = this;
}

void Light::Draw(DrawListBuilder& builder) const {
    if (type == LightType::Directional || intensity <= 0 || range <= 0) return;
    Lamp lamp{.position = Owner().Position(), .range = range, .color = Rgb(color) * intensity};
    if (type == LightType::Spot) {
        const float halfAngle = Radians(spotAngle) * 0.5f;
        lamp.direction = Owner().Forward();
        lamp.cosOuter = std::cos(halfAngle);
        // A spot of 30 degrees is fully lit to 10.5 degrees off its axis and dark from 15.
        lamp.cosInner = std::cos(halfAngle * kFullyLitShare);
    }
    builder.AddLamp(lamp);
}

}  // namespace Engine
