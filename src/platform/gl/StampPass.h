#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/gl/GlObjects.h"

namespace Platform {

// Draws stamped quads (decals, particles, trails, gizmos), any number in one call.
class StampPass {
public:
    StampPass();

    Engine::DrawStats Draw(const std::vector<Engine::StampVertex>& corners, const Engine::Mat4& projection);

private:
    void IndexQuads(std::size_t count);

    GlProgram _program;
    GlTexture _sheet;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _indexedQuads = 0;
};

}  // namespace Platform
