/*
 * Offers a mesh to the builder after a cheap sphere test.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawListBuilder.h"

namespace Engine {

void MeshRenderer::Draw(DrawListBuilder& builder) const {
    if (!mesh) return;
    // The sphere is centred on the object's origin, so each axis takes the farther side: bounds
    // from -1 to 3 give 3.
    const Vec3 farthestCorner = glm::max(-mesh->bounds.min, mesh->bounds.max) * Owner().WorldScale();
    if (builder.MayShow(Owner().Position(), glm::length(farthestCorner))) {
        builder.AddMesh(mesh, Owner().LocalToWorld(), material, castShadows);
    }
}

}  // namespace Engine
