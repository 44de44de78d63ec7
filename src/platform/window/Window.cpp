/*
 * Opens the SDL window with its GL context and renderer, and runs the traffic between the system
 * and the engine. If the constructor fails it leaves a message in `_error` and no renderer, so
 * Error() has to be checked before HandleEvents or Draw is called. Each HandleEvents refits the
 * picture and follows the text focus before it empties the queue; Draw then renders into the area
 * so found.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include "engine/base/Format.h"
#include "engine/base/Screen.h"
#include "engine/text/TextField.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr float kFirstAspect = Screen::kWidth / Screen::kMinHeight;
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;

// With no display SDL falls back on a driver that shows nothing.
bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the environment is accepted even if it shows nothing.
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

SDL_Window* CreatePortraitWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth bits, so nothing may count on the window's own framebuffer having a depth
    // buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // These sizes remain if SDL cannot tell the desktop's.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The height is bounded by the desktop's height and by what its width allows. On 1280 by 720
    // with an aspect of 0.5, the limits are 648 and 2560, so the window becomes 324 by 648.
    const float height =
        std::min(static_cast<float>(desktop.h) * kShareOfDesktopHeight, static_cast<float>(desktop.w) / kFirstAspect);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            RoundToInt(height * kFirstAspect), RoundToInt(height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The system's bars and a notch overlap only a window that covers its whole display.
void ReportInsets(SDL_Window* window, const Letterbox& letterbox) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect whole;
    SDL_Rect usable;
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0 || SDL_GetDisplayBounds(display, &whole) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        // A window that is not full screen, or a display that SDL cannot measure, gets no insets.
        return Screen::SetInsets(0, 0);
    }
    // Turns a row of the display into a height on the engine's screen, which counts from the
    // bottom.
    const auto screenY = [&](int y) {
        return letterbox.ToScreen({0, static_cast<float>(y - whole.y) / static_cast<float>(whole.h)}).y;
    };
    // Only the part of a bar that reaches into the picture counts. Where the black bars already
    // take up the room, the difference is negative and becomes 0.
    Screen::SetInsets(std::max(Screen::Size().y - screenY(usable.y), 0.0f),
                      std::max(screenY(usable.y + usable.h), 0.0f));
}

}  // namespace

Window::Window(const std::string& title, StandIns standIns) : _input(std::move(standIns)) {
    // Without these two hints SDL may also report a touch as mouse events, or the mouse as a
    // touch, and InputFeed would press two fingers for one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The order matters: SDL names its video driver only after the subsystem has started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasRealDisplay()) {
        _error = title + " needs a display, and found none.";
        return;
    }
    _window = CreatePortraitWindow(title);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        _error = title + " needs OpenGL ES 3.0, which is not to be had here: " + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
    // Asks for adaptive sync first and falls back on plain sync where the driver refuses it. Both
    // calls need the context, which SDL made current when creating it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // a late frame had better tear than wait
    // Comes last because the renderer's GL objects need a current context.
    _renderer.emplace();
}

Window::~Window() {
    // The GL objects have to go while their context still exists, and the context before its
    // window.
    _renderer.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HandleEvents() {
    // With a null pointer SDL leaves the event in the queue, so the loop below still receives it.
    if (_outOfSight) SDL_WaitEvent(nullptr);
    // Done before the events are taken, so that their positions are read against the present
    // shape.
    FitPicture();
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Draw() {
    _renderer->Draw(BuildDrawList(), _letterbox.Area());
    SDL_GL_SwapWindow(_window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _closed = true; return;
        case SDL_APP_WILLENTERBACKGROUND: return SetOutOfSight(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetOutOfSight(false);
        case SDL_WINDOWEVENT: break;
        default:
            // Input that arrives while the window is out of sight is dropped.
            if (!_outOfSight) _input.Handle(event, _letterbox, _size);
            return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetOutOfSight(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetOutOfSight(false);
        // The releases may go to another window, so whatever is held is let go now.
        case SDL_WINDOWEVENT_FOCUS_LOST: return _input.CancelAll();
        // Refits at once, so that positions later in the same queue use the new shape.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitPicture();
        default: return;
    }
}

void Window::SetOutOfSight(bool outOfSight) {
    _outOfSight = outOfSight;
    if (outOfSight) _input.CancelAll();
}

void Window::FitPicture() {
    glm::ivec2 size;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // On a high-density display the two sizes differ: 400 by 800 units may be 800 by 1600 pixels.
    // The mouse is measured in the former, the picture in the latter.
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    _size = glm::max(Vec2(size), Vec2(1));
    _letterbox.Fit(Vec2(pixels));
    ReportInsets(_window, _letterbox);
}

// On a phone this brings the keyboard up and takes it away.
void Window::FollowTextFocus() {
    const bool wanted = TextField::AnyHasFocus();
    // Calls SDL only when the state has to change, as this runs on every HandleEvents.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// A folder that the system refuses is still named, by the rule of the desktop's base folders that SDL follows, so that
// each save tries it again and the log says where and why it fails.
std::string UserDataFolder(const std::string& product) {
    // The caller owns the string that SDL returns, and it must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", product.c_str()), &SDL_free);
    if (path) return path.get();
    const char* data = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // Ends in a slash as SDL's own path does: "/data" and "Game" give "/data/Game/". A variable
    // that is set but empty counts as missing.
    if (data && *data) return Format("{0}/{1}/", data, product);
    return home && *home ? Format("{0}/.local/share/{1}/", home, product) : "";
}

}  // namespace Platform
