#include "player/rig/PlayerInputHandler.h"

#include "engine/input/Input.h"

namespace Player::Components {

using namespace Engine;

namespace {

// Outlasts the level, and with it this component.
struct AimingFinger {
    Vec2 lastInputPos;
};

// The first finger, unless it is on a control and there is a second. Coming down on a control is no tap, or
// firing a missile with the machine gun held would drop the lock.
const Touch* AimingTouch() {
    const auto touches = Input::Touches();
    if (touches.empty()) return nullptr;
    const Touch& touch = touches[touches[0].overUi && touches.size() > 1 ? 1 : 0];
    return touch.overUi && touch.phase == TouchPhase::Began ? nullptr : &touch;
}

}  // namespace

Vec2 PlayerInputHandler::LastInputPos() { return Facility<AimingFinger>().lastInputPos; }

void PlayerInputHandler::OnUpdate() {
    const Touch* touch = AimingTouch();
    if (!touch) return;

    const Vec2 inputPos = touch->position;
    switch (touch->phase) {
        case TouchPhase::Began: OnTap.Raise(inputPos); break;
        case TouchPhase::Moved:
            if (inputPos != LastInputPos()) OnDrag.Raise(inputPos);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: OnRelease.Raise(inputPos); break;
        case TouchPhase::Stationary: break;
    }
    Facility<AimingFinger>().lastInputPos = inputPos;
}

}  // namespace Player::Components
