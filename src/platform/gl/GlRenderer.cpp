/*
 * Draws a frame in a fixed order: shadows first, then surfaces and world stamps into an offscreen
 * target, then that picture onto the caller's framebuffer, and last the interface and the screen
 * stamps over it. The passes hand GL state on to one another, so they can't be reordered freely:
 * what follows Present relies on the framebuffer, viewport and blending it leaves behind.
 */
#include "platform/gl/GlRenderer.h"

#include <string_view>

#include "platform/gl/SceneTarget.h"
#include "platform/gl/StampPass.h"
#include "platform/gl/UiPass.h"
#include "platform/gl/WorldPass.h"

namespace Platform {

using namespace Engine;

struct GlRenderer::State {
    explicit State(Quality quality) : scene(quality), world(quality) {}

    SceneTarget scene;
    WorldPass world;
    StampPass stamps;
    UiPass ui;
};

Quality GlRenderer::SuitableQuality() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* software : {"llvmpipe", "softpipe", "Software"}) {
        if (name && std::string_view(name).find(software) != std::string_view::npos) return Quality::Fast;
    }
    return Quality::Fine;
}

GlRenderer::GlRenderer(Quality quality) : _state(std::make_unique<State>(quality)) {}

GlRenderer::~GlRenderer() = default;

DrawStats GlRenderer::Draw(const DrawList& list, Viewport area) {
    if (area.width <= 0 || area.height <= 0) return {};
    GLint output = 0;
    // Read before SceneTarget::Bind replaces this binding, as Present needs it to return to the
    // caller's framebuffer.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    State& state = *_state;

    DrawStats stats = state.world.DrawShadows(list);
    state.scene.Bind(area.width, area.height);
    stats += state.world.DrawSurfaces(list);
    stats += state.stamps.Draw(list.stamps, list.viewProjection);
    stats += state.scene.Present(static_cast<GLuint>(output), area);

    stats += state.ui.Draw(BuildUiDrawList());
    stats += state.stamps.Draw(list.screenStamps, list.screenProjection);
    glBindVertexArray(0);
    return stats;
}

}  // namespace Platform
