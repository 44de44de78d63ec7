#pragma once

#include "engine/render/DrawList.h"
#include "platform/gl/GlObjects.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/MeshDrawer.h"

namespace Platform {

// Draws a list's meshes and sky.
class WorldPass {
public:
    explicit WorldPass(Quality quality);

    // Comes first in a frame, and leaves the shadow map's framebuffer bound.
    Engine::DrawStats DrawShadows(const Engine::DrawList& list);

    // Clears the bound framebuffer and draws into it. Leaves blending on and depth writes off, for the effects.
    Engine::DrawStats DrawSurfaces(const Engine::DrawList& list);

private:
    Engine::DrawStats DrawPass(const Engine::DrawList& list, Engine::Pass pass, const GlProgram& program);
    Engine::DrawStats DrawSky(const Engine::DrawList& list);

    int _shadowSize;  // pixels
    GlProgram _shadowProgram;
    GlProgram _solidProgram;
    GlProgram _groundProgram;
    GlProgram _waterProgram;
    GlProgram _skyProgram;
    GlTexture _shadowMap;
    GlFramebuffer _shadowTarget;
    GlTexture _grain;
    GlVertexArray _noVertices;
    MeshDrawer _meshes;
};

}  // namespace Platform
