#include "player/rig/PlayerInputHandler.h"

#include "engine/input/Input.h"

namespace Player::Components {

using namespace Engine;

namespace {

// Outlasts the level, and with it this component.
struct AimingFinger {
    Vec2 lastInputPos;
};

// The first finger, unless it is on a control and there is a second. A lone finger on a control makes no tap.
const Touch* AimingTouch() {
    const auto touches = Input::Touches();
    if (touches.empty()) return nullptr;
    if (!touches[0].overUi) return &touches[0];
    if (touches.size() > 1) return &touches[1];
    return touches[0].phase == TouchPhase::Began ? nullptr : &touches[0];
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
