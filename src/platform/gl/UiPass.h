#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawList.h"
#include "platform/gl/GlObjects.h"

namespace Platform {

// Draws every canvas in one call, over whatever the bound framebuffer holds.
class UiPass {
public:
    UiPass();

    Engine::DrawStats Draw(const Engine::UiDrawList& list);

private:
    void UploadNewEntries(const std::shared_ptr<const Engine::UiAtlas>& atlas);

    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _texture;

    std::shared_ptr<const Engine::UiAtlas> _atlas;  // that the texture follows
    std::size_t _uploaded = 0;                      // of its entries
};

}  // namespace Platform
