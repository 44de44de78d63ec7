/*
 * Bakes the meshes of an object's hierarchy into one new mesh in that object's own space, then
 * gives it to the object's renderer.
 */
#include "core/utilities/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"

namespace Utilities {

using namespace Engine;

namespace {

// Adds what `source` draws to `merged`, in the space of `origin`, so that it stays where it is in the world.
void AppendMesh(Mesh& merged, const MeshRenderer& source, const Object& origin) {
    const Mat4 toOrigin = glm::inverse(origin.LocalToWorld()) * source.Owner().LocalToWorld();
    // Normals need the inverse transpose, as an uneven scale would otherwise tilt them off their
    // surfaces.
    const glm::mat3 normalToOrigin = glm::transpose(glm::inverse(glm::mat3(toOrigin)));
    const auto firstVertex = static_cast<std::uint32_t>(merged.vertices.size());
    for (const Vertex& vertex : source.mesh->vertices) {
        const Vec3 position(toOrigin * Vec4(vertex.position, 1));
        // The first vertex starts the bounds as a single point, so that the default box is not
        // included.
        merged.bounds = merged.vertices.empty() ? Bounds{position, position} : merged.bounds.Including(position);
        merged.vertices.push_back({position, Normalized(normalToOrigin * vertex.normal), vertex.color});
    }
    // Indices count from their own mesh's start: with 24 vertices already merged, index 3 becomes
    // 27.
    for (const std::uint32_t index : source.mesh->indices) merged.indices.push_back(firstVertex + index);
}

}  // namespace

void MeshCombiner::Combine() {
    auto* own = Owner().Get<MeshRenderer>();
    if (!own) return;

    auto merged = std::make_shared<Mesh>();
    for (MeshRenderer* source : Owner().GetAllInChildren<MeshRenderer>()) {
        if (source->mesh) AppendMesh(*merged, *source, Owner());
        source->Owner().SetActive(false);
    }
    // Assigned after the loop, because the renderer's old mesh may itself be one of the sources.
    own->mesh = std::move(merged);
    // The loop also switches off this object when its own renderer is among the sources.
    Owner().SetActive(true);
}

}  // namespace Utilities
