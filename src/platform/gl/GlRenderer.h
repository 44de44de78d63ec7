#pragma once

#include <memory>

#include "engine/render/DrawList.h"

namespace Platform {

// A rectangle of a framebuffer in pixels, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Quality {
    Fast,  // for a processor that has to do a graphics card's work
    Fine,
};

// Draws frames with OpenGL ES 3.0. A context must be current for as long as it lives; its framebuffer needs neither
// depth nor multisampling.
class GlRenderer {
public:
    // Fast where the current context draws in software.
    static Quality SuitableQuality();

    explicit GlRenderer(Quality quality = SuitableQuality());
    ~GlRenderer();

    // Draws the world and the screens into that area of the bound framebuffer, and blacks out the rest.
    Engine::DrawStats Draw(const Engine::DrawList& list, Viewport area);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Platform
