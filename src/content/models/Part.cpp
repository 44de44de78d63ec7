/*
 * Turns shapes into parts and parts into objects. `MakePart` shifts a shape so that its pivot is
 * the origin and looks up a mesh with the same triangles; `AddPart` puts the object back at the
 * pivot.
 */
#include "content/models/Part.h"

#include <map>
#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Content::Models {
namespace {

// Copies of one mesh are drawn together, so parts that come out alike (a leg, a wheel, a wall block) are given the
// same.
Engine::SharedMesh SharedMeshOf(const Engine::Shape& shape) {
    // Rounding to 1/1024 hides small float errors: 0.5 and 0.5001 both give 512.
    constexpr float kStepsPerUnit = 1024;
    std::vector<int> key;
    for (const auto& triangle : shape.Triangles()) {
        for (const auto& [position, color] : triangle.corners) {
            for (const float value : {position.x, position.y, position.z, color.r, color.g, color.b}) {
                key.push_back(Engine::RoundToInt(value * kStepsPerUnit));
            }
        }
    }
    if (key.empty()) return nullptr;

    static std::map<std::vector<int>, Engine::SharedMesh> meshes;
    // A new key starts with a null mesh, so each mesh is built once and kept. The order of the
    // triangles is part of the key.
    Engine::SharedMesh& mesh = meshes[std::move(key)];
    if (!mesh) mesh = shape.ToMesh();
    return mesh;
}

}  // namespace

Part Part::At(Engine::Vec3 newPivot) const { return {name, mesh, newPivot, center, size}; }

Part MakePart(std::string name, const Engine::Shape& shape, Engine::Vec3 pivot) {
    const Engine::Shape local = shape.At(-pivot);
    const Engine::Bounds extent = local.Extent();
    return {std::move(name), SharedMeshOf(local), pivot, extent.Center(), extent.Size()};
}

Part MakePiece(std::string name, const Engine::Shape& shape) {
    return MakePart(std::move(name), shape, shape.Extent().Center());
}

Engine::Object& AddPart(Engine::Object& parent, const Part& part, Engine::Vec3 parentPivot) {
    // Both pivots are in model space; their difference is the child's place under its parent.
    Engine::Object& object = parent.AddChild(part.name, part.pivot - parentPivot);
    if (part.mesh) object.Add<Engine::MeshRenderer>().mesh = part.mesh;
    return object;
}

}  // namespace Content::Models
