#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    SharedMesh mesh;
    bool castShadows = true;

private:
    void Draw(DrawListBuilder& builder) const override;
};

}  // namespace Engine
