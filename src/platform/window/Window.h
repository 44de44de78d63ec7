#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gl/GlRenderer.h"
#include "platform/window/InputFeed.h"
#include "platform/window/Letterbox.h"

struct SDL_Window;

namespace Platform {

// The game's resizable portrait window: it feeds the running engine its input and shape, and shows its frames.
class Window {
public:
    Window(const std::string& title, StandIns standIns);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why there is no window, in one line; empty when there is one.
    const std::string& Error() const { return _error; }

    // Takes the events that have come. While the window is out of sight, it first sleeps until there is one.
    void HandleEvents();

    bool IsClosed() const { return _closed; }
    bool IsOutOfSight() const { return _outOfSight; }  // minimised, or the app is in the background

    void Draw();

private:
    void Handle(const SDL_Event& event);
    void SetOutOfSight(bool outOfSight);
    void FitPicture();
    void FollowTextFocus();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<GlRenderer> _renderer;
    Letterbox _letterbox;
    InputFeed _input;
    Engine::Vec2 _size{1};  // in the units of the mouse's position
    std::string _error;
    bool _closed = false;
    bool _outOfSight = false;
};

// The folder for the user's own files, created if need be. Where it cannot be made, the folder that it should be; empty
// only when the system names none.
std::string UserDataFolder(const std::string& product);

}  // namespace Platform
