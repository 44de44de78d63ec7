#include "platform/gl/GlRenderer.h"

#include <string_view>

#include "platform/gl/GlObjects.h"
#include "platform/gl/UiPass.h"
#include "platform/gl/StampPass.h"
#include "platform/gl/WorldPass.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int kFineSamples = 4;  // which every GL ES 3.0 device offers

void CopyPicture(GLuint from, GLuint to, Viewport area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, area.width, area.height, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

struct GlRenderer::State {
    explicit State(Quality quality) : samples(quality == Quality::Fine ? kFineSamples : 0), world(quality) {}

    void Resize(Viewport area) {
        if (size == Vec2(area.width, area.height)) return;
        size = {area.width, area.height};
        scene.Allocate(area.width, area.height, samples, true);
        if (samples > 0) resolved.Allocate(area.width, area.height, 0, false);
    }

    // A multisampled picture can be copied only onto the same place in the same format, hence the step between.
    void Present(GLuint output, Viewport area) const {
        if (samples > 0) CopyPicture(scene.framebuffer, resolved.framebuffer, {0, 0, area.width, area.height});
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        CopyPicture(samples > 0 ? resolved.framebuffer : scene.framebuffer, output, area);
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(area.x, area.y, area.width, area.height);
    }

    int samples;
    Vec2 size;
    GlTarget scene;
    GlTarget resolved;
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
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    State& state = *_state;
    state.Resize(area);

    DrawStats stats = state.world.DrawShadows(list);
    glBindFramebuffer(GL_FRAMEBUFFER, state.scene.framebuffer);
    glViewport(0, 0, area.width, area.height);
    stats += state.world.DrawSurfaces(list);
    stats += state.stamps.Draw(list.stamps, list.viewProjection);
    glDisable(GL_DEPTH_TEST);
    state.Present(static_cast<GLuint>(output), area);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stats += state.ui.Draw(BuildUiDrawList());
    stats += state.stamps.Draw(list.screenStamps, list.screenProjection);
    glBindVertexArray(0);
    return stats;
}

}  // namespace Platform
