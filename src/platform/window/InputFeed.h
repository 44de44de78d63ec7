#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

union SDL_Event;

namespace Platform {

class Letterbox;

// The controls, by name, that a desktop's stand-in fingers come down on.
struct StandIns {
    std::string space;
    std::string rightButton;
};

// Turns the system's input events into the engine's fingers and keys. On a desktop the mouse is one finger, Space and
// the right button each hold another on a control, and the wheel pinches.
class InputFeed {
public:
    explicit InputFeed(StandIns standIns) : _standIns(std::move(standIns)) {}

    // `windowSize` is in the units of the mouse's position.
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Engine::Vec2 windowSize);

    void CancelAll();

private:
    struct HeldFinger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };

    void HandleTouch(const SDL_Event& event, const Letterbox& letterbox);
    void HandleMouseButton(const SDL_Event& event, Engine::Vec2 point);
    void HandleKey(const SDL_Event& event);

    // True if the finger came down.
    bool Press(int id, const std::string& control);
    int FreeTouchId() const;

    StandIns _standIns;
    std::vector<HeldFinger> _touches;
    bool _mouseHeld = false;
    bool _spaceHeld = false;
};

}  // namespace Platform
