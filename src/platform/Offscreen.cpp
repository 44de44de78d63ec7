/*
 * Renders single frames to PNG files through a hidden window on SDL's offscreen video driver. The
 * constructor builds video, window, context and renderer in turn, each only if the one before
 * succeeded; a failure leaves a message in _error and no renderer. Shoot then draws into a
 * framebuffer of its own, checks for GL errors, and reads the pixels back to save them.
 */
#include "platform/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "platform/gl/GlObjects.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include "platform/window/Letterbox.h"

namespace Platform {

namespace {

bool SaveFramebuffer(const std::string& path, int width, int height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!picture) return false;
    auto* row = static_cast<std::uint8_t*>(picture->pixels);
    // GL counts rows from the bottom and the surface from the top, so the highest GL row is read
    // first. The step is the pitch, since a surface row may be longer than its pixels.
    for (int y = height - 1; y >= 0; --y, row += picture->pitch) {
        glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
        // Blending can leave any alpha in the framebuffer, which would make parts of the PNG
        // see-through.
        for (int x = 0; x < width; ++x) row[x * 4 + 3] = SDL_ALPHA_OPAQUE;
    }
    return IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

}  // namespace

struct Offscreen::Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::optional<GlRenderer> renderer;

    // The renderer is reset by hand because members are destroyed only after this body, when the
    // context that its GL objects need would be gone.
    ~Context() {
        renderer.reset();
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        SDL_VideoQuit();
    }
};

Offscreen::Offscreen(Quality quality) : _context(std::make_unique<Context>()) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler notOurs;  // the GL driver is unloaded without freeing what it claims on starting
#endif
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _context->window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (_context->window) _context->gl = SDL_GL_CreateContext(_context->window);
    if (_context->gl) {
        _context->renderer.emplace(quality);
    } else {
        _error = std::string("No OpenGL ES 3 context: ") + SDL_GetError();
    }
}

// Defaulted here because Context is complete only in this file, and the unique_ptr must be able to
// delete it.
Offscreen::~Offscreen() = default;

std::optional<Engine::DrawStats> Offscreen::Shoot(const std::string& path, int width, int height) {
    // The constructor's message is still in _error and explains this failure.
    if (!_context->renderer) return std::nullopt;
    const GlFramebuffer target;
    const GlRenderbuffer pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Attach(GL_COLOR_ATTACHMENT0, pixels, GL_RGBA8, width, height);
    Letterbox letterbox;
    letterbox.Fit(Engine::Vec2(width, height));
    const Engine::DrawStats stats = _context->renderer->Draw(Engine::BuildDrawList(), letterbox.Area());
    // GL holds an error until it is asked for, so one check after drawing covers the calls before
    // it, and no file is written for a failed frame.
    if (const GLenum fault = glGetError(); fault != GL_NO_ERROR) {
        _error = "Drawing failed with OpenGL error " + std::to_string(fault);
        return std::nullopt;
    }
    if (!SaveFramebuffer(path, width, height)) {
        _error = "Cannot write " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    return stats;
}

}  // namespace Platform
