/*
 * Turns scenery by working out the angle afresh from the game clock at each update, so no error
 * builds up.
 */
#include "content/models/MovingPart.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace Content::Models {

using namespace Engine;

namespace {

class Mover : public Component {
public:
    explicit Mover(const Motion& motion) : _motion(motion) {}

private:
    // Gusts cross the field, so that no two flags beat together.
    void OnStart() override {
        constexpr float kGustLength = 17;  // metres
        // Flags 8.5 m apart along x are half a beat apart.
        _motion.lag += (Owner().Position().x + Owner().Position().z) / kGustLength;
    }

    void OnUpdate() override {
        const float turn = 360 * static_cast<float>(std::fmod(Time::Now() / _motion.seconds - _motion.lag, 1));
        // A quarter of the way through, `turn` is 90: a swing of 18 stands at its full 18 degrees,
        // while a wheel stands at 90.
        const float angle = _motion.swing > 0 ? _motion.swing * std::sin(Radians(turn)) : turn;
        Owner().SetLocalRotation(AngleAxis(angle, _motion.axis));
    }

    Motion _motion;
};

}  // namespace

Object& AddMovingPart(Object& parent, const MovingPart& moving, Vec3 parentPivot) {
    Object& object = AddPart(parent, moving.part, parentPivot);
    object.Add<Mover>(moving.motion);
    return object;
}

}  // namespace Content::Models
