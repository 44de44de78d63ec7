#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawListBuilder.h"

namespace Engine {

void MeshRenderer::Draw(DrawListBuilder& builder) const {
    builder.AddMesh(mesh, Owner().LocalToWorld(), material, castShadows);
}

}  // namespace Engine
