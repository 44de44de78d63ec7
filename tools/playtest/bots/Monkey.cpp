/*
 * Plays at random: an Act steps three independent fingers within one frame, or now and then types
 * into a field that has focus. A finger swings between held and lifted, and a countdown of frames
 * tells when it changes next.
 */
#include "playtest/bots/Monkey.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScreenReader.h"
#include "playtest/Driver.h"

namespace Playtest {

using namespace Engine;

Monkey::Monkey(Driver& driver) : _driver(driver), _random(driver.BotSeed()) {}

// All three fingers act within one frame, which the driver's own calls would keep apart.
void Monkey::Act() {
    if (TextField::AnyHasFocus() && _random.Chance(0.1f)) return Type();
    for (int id = 0; Finger & finger : _fingers) Step(id++, finger);
    _driver.Frame();
}

void Monkey::Type() {
    constexpr const char* kOddTexts[]{"", "x", "-500", "5000", "99999999999"};
    _driver.Type(_random.Chance(0.3f) ? _random.Pick(kOddTexts) : std::to_string(_random.Range(0, 24)));
}

void Monkey::Step(int id, Finger& finger) {
    // A draw of 3 leaves the finger as it is for three frames and turns it over on the fourth; a
    // draw of 0 turns it over on the next.
    if (finger.framesLeft-- > 0) {
        if (finger.held && finger.drift != Vec2()) Input::FingerMove(id, finger.position += finger.drift);
        return;
    }

    finger.held = !finger.held;
    if (finger.held) {
        // A repeating finger comes down where it last was, so that quick taps strike one spot.
        if (!finger.repeats) finger.position = ChoosePlace();
        const bool lingers = _random.Chance(0.3f);
        finger.framesLeft = _random.Range(0, lingers ? 150 : 5);
        finger.drift = lingers && _random.Chance(0.5f) ? _random.InsideUnitCircle() * 25.0f : Vec2();
        Input::FingerDown(id, finger.position);
    } else {
        finger.repeats = _random.Chance(0.25f);
        finger.framesLeft = _random.Range(0, finger.repeats ? 4 : 70);
        if (_random.Chance(0.1f)) {
            Input::FingerCancel(id);
        } else {
            Input::FingerUp(id);
        }
    }
}

Vec2 Monkey::ChoosePlace() {
    if (_random.Chance(0.5f)) {
        if (const auto controls = ReachableControls(); !controls.empty()) return _random.Pick(controls).center;
    }
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}

void Monkey::LiftFingers() {
    Input::CancelAllFingers();
    // Fresh fingers have no frames left, so each comes down again on its next step.
    _fingers = {};
    _driver.Frame();
}

}  // namespace Playtest
