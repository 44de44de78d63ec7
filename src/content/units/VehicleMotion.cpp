/*
 * Turns wheels and rotors frame by frame, and clears wrecks away. RunningGear keeps both sorts of
 * part in one list, where a radius of 0 marks a rotor. Wreckage starts its countdown when it is
 * enabled.
 */
#include "content/units/VehicleMotion.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kRotorSpeed = 1100;  // degrees a second
constexpr float kRotorRunDown = 3;   // seconds
constexpr float kWreckRestTime = 8;  // seconds, by which its fire has burnt out
constexpr float kWreckFadeTime = 1.5f;

}  // namespace

RunningGear::RunningGear(const Models::VehicleBody& body, const Models::VehicleObjects& objects) {
    for (std::size_t i = 0; i < body.wheels.size(); ++i) {
        _spindles.push_back({objects.wheels[i], kRight, body.wheels[i].size.y / 2});
    }
    for (std::size_t i = 0; i < body.rotors.size(); ++i) {
        _spindles.push_back({objects.rotors[i], body.rotors[i].axis, 0});
    }
}

void RunningGear::OnCreate() { _agent = Owner().GetInParent<NavAgent>(); }

void RunningGear::OnUpdate() {
    // Once the engine is cut the throttle falls evenly from 1 to 0 in three seconds.
    if (!_engineOn) _throttle = MoveTowards(_throttle, 0, Time::Delta() / kRotorRunDown);
    // Without an agent the wheels stand still, but the rotors turn.
    const float speed = _agent ? Length(_agent->Velocity()) : 0;
    for (Spindle& spindle : _spindles) {
        // A wheel of radius 0.5 m at 3 m/s turns 6 radians, or about 344 degrees, a second. The
        // test also keeps a rotor's 0 out of the division.
        const float rate = spindle.radius > 0 ? Degrees(speed / spindle.radius) : kRotorSpeed * _throttle;
        spindle.angle = Repeat(spindle.angle + rate * Time::Delta(), 360);
        spindle.object->SetLocalRotation(AngleAxis(spindle.angle, spindle.axis));
    }
}

Routine Wreckage::ClearAway() {
    co_await Seconds(kWreckRestTime);
    for (Renderer* part : Owner().GetAllInChildren<Renderer>()) {
        Tweens::To(*part, part->material.color.a, 0, {kWreckFadeTime, Ease::Linear});
    }
    // Waits exactly as long as the fades run.
    co_await Seconds(kWreckFadeTime);
    Owner().SetActive(false);
}

}  // namespace Content
