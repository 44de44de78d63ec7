/*
 * Translates SDL events into calls on the engine's Input. Positions pass through the letterbox
 * first, and each source of a press gets a finger id of its own: fixed ones for the mouse, Space
 * and the right button, and the lowest free one for a touch. What is held is remembered between
 * events, so that moves and releases reach the finger that their press began.
 */
#include "platform/window/InputFeed.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScreenReader.h"
#include "platform/window/Letterbox.h"

namespace Platform {

using namespace Engine;

namespace {

// Real fingers take the ids after these.
constexpr int kMouseFinger = 0;
constexpr int kSpaceFinger = 1;
constexpr int kRightButtonFinger = 2;
constexpr int kFirstTouchFinger = 3;

constexpr float kPinchPerNotch = 1.12f;

Key EngineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return Key::None;
    }
}

// A laptop's touch pad reports fingers too, but they mean the pointer.
bool IsTouchPad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list passes for a touch screen.
    return false;
}

}  // namespace

void InputFeed::Handle(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowSize) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event, letterbox);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse positions are divided into fractions of the window here, so `windowSize` must
            // not be zero. Touches already arrive as fractions.
            return HandleMouseButton(event, letterbox.ToScreen(Vec2(event.button.x, event.button.y) / windowSize));
        case SDL_MOUSEMOTION:
            // Without a held button the pointer is no finger, so hovering is dropped.
            if (!_mouseHeld) return;
            return Input::FingerMove(kMouseFinger,
                                     letterbox.ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize));
        // Notches multiply: two up give 1.12 * 1.12 = 1.25, and two down undo them exactly. Parts
        // of a notch work too.
        case SDL_MOUSEWHEEL: return Input::Pinch(std::pow(kPinchPerNotch, event.wheel.preciseY));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        default: return;
    }
}

// Lets go of everything at once. A later move or lift of a forgotten touch is ignored, while a
// Space that is still down can take hold again on its next repeat.
void InputFeed::CancelAll() {
    Input::CancelAllFingers();
    _touches.clear();
    _mouseHeld = _spaceHeld = false;
}

void InputFeed::HandleTouch(const SDL_Event& event, const Letterbox& letterbox) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 point = letterbox.ToScreen({touch.x, touch.y});
    // A finger is known by its device and number together, as two devices may use the same number.
    const auto held = std::ranges::find_if(_touches, [&](const HeldFinger& other) {
        return other.device == touch.touchId && other.finger == touch.fingerId;
    });

    if (held == _touches.end()) {
        // Only a press starts a touch. Moves and lifts of unknown fingers, such as those of a
        // touch pad, end here.
        if (event.type != SDL_FINGERDOWN || IsTouchPad(touch.touchId)) return;
        // The id is chosen before the new entry joins the list, so it cannot collide with itself.
        _touches.push_back({touch.touchId, touch.fingerId, FreeTouchId()});
        Input::FingerDown(_touches.back().id, point);
    } else if (event.type == SDL_FINGERUP) {
        Input::FingerUp(held->id);
        _touches.erase(held);
    } else {
        Input::FingerMove(held->id, point);
    }
}

void InputFeed::HandleMouseButton(const SDL_Event& event, Vec2 point) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        _mouseHeld = down;
        down ? Input::FingerDown(kMouseFinger, point) : Input::FingerUp(kMouseFinger);
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        // The cast gives both branches the type void, as Press returns a bool.
        down ? void(Press(kRightButtonFinger, _standIns.rightButton)) : Input::FingerUp(kRightButtonFinger);
    }
}

void InputFeed::HandleKey(const SDL_Event& event) {
    const Key key = EngineKey(event.key.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    if (key == Key::None) return;
    // Backspace repeats are passed on so that holding it goes on deleting; the other keys count
    // once per press.
    if (!event.key.repeat || key == Key::Backspace) Input::SetKey(key, down);
    if (key != Key::Space) return;

    // The key's repeats keep trying, so Space that is held early takes hold once the button is there.
    if (down && !_spaceHeld && !TextField::AnyHasFocus()) _spaceHeld = Press(kSpaceFinger, _standIns.space);
    // Lifts the finger only if Space had put one down, and only once.
    if (!down && std::exchange(_spaceHeld, false)) Input::FingerUp(kSpaceFinger);
}

// Comes down on the control's centre. If the control cannot be reached now, nothing is pressed and
// the caller may try again.
bool InputFeed::Press(int id, const std::string& control) {
    const std::optional<Vec2> center = FindReachableControl(control);
    if (center) Input::FingerDown(id, *center);
    return center.has_value();
}

// Takes the first gap: with 3 and 5 held it returns 4.
int InputFeed::FreeTouchId() const {
    int id = kFirstTouchFinger;
    while (std::ranges::count(_touches, id, &HeldFinger::id) > 0) ++id;
    return id;
}

}  // namespace Platform
