/*
 * Keeps the offscreen picture and brings it to the screen. Bind reallocates the storage when the
 * size changes and selects it for drawing; Present, called after it with an area of the same size,
 * resolves the samples if there are any and draws the picture's texture with one oversized
 * triangle.
 */
#include "platform/gl/SceneTarget.h"

#include "platform/gl/Shaders.h"

namespace Platform {

namespace {

constexpr int kSamples = 4;  // which every GL ES 3.0 device offers

}  // namespace

SceneTarget::SceneTarget(Quality quality)
    : _multisampled(quality == Quality::Fine),
      _program(_multisampled ? "" : "#define SMOOTH_EDGES\n", Shaders::kPresentVertex, Shaders::kPresentFragment) {}

void SceneTarget::Bind(int width, int height) {
    if (_size != Engine::Vec2(width, height)) Allocate(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _samplesTarget : _pictureTarget);
    glViewport(0, 0, width, height);
}

void SceneTarget::Allocate(int width, int height) {
    _size = {width, height};
    glBindTexture(GL_TEXTURE_2D, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_CLAMP_TO_EDGE, false);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    if (_multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _samplesTarget);
        Attach(GL_COLOR_ATTACHMENT0, _samples, GL_RGBA8, width, height, kSamples);
    }
    // Goes to whichever framebuffer was bound last above, and has to match the sample count of its
    // colour for that framebuffer to be complete.
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, width, height, _multisampled ? kSamples : 0);
}

Engine::DrawStats SceneTarget::Present(GLuint output, Viewport area) const {
    if (_multisampled) {
        // Only the draw side changes: the read side is still the samples target from Bind.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureTarget);
        glBlitFramebuffer(0, 0, area.width, area.height, 0, 0, area.width, area.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glClearColor(0, 0, 0, 1);
    // Clearing ignores the viewport, so the borders around the area go black too.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    _program.Use();
    _program.Set("pixel", 1.0f / _size);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The interface and stamp passes don't turn blending on themselves.
    glEnable(GL_BLEND);
    return Engine::DrawList::kPresenting;
}

}  // namespace Platform
