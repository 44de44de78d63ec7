#include "engine/render/Decal.h"

#include <cmath>

#include "engine/render/DrawListBuilder.h"

namespace Engine {

void Decal::Draw(DrawListBuilder& builder) const {
    if (material.color.a <= 0) return;
    const Vec3 center = Owner().Position();
    const float radius = size * 0.5f * glm::length(Vec3(Owner().LocalToWorld()[0]));
    // Turning each blot by where it lies keeps a field of them from looking stamped out.
    const float angle = stamp == Stamp::Scorch ? center.x * 37 + center.z * 91 : 0;
    const Vec3 right = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    builder.AddStamp(
        StampLayer::Decals, stamp, center, right, {-right.z, 0, right.x},
        {material.color, material.shading != Shading::Lit, material.shading == Shading::Additive ? 1.0f : 0});
}

}  // namespace Engine
