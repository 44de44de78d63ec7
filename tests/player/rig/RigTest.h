#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/base/Screen.h"
#include "engine/scene/World.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/PlayerMain.h"
#include "support/LevelTest.h"

namespace Testing {

// The delivered rig in a level of the test's own.
class RigTest : public LevelTest {
protected:
    using Controller = Player::Components::PlayerCameraController;

    static const Settings::PlayerControllerSettings& Tuning() { return OwnRig().Settings(); }
    static Controller& OwnRig() { return *Engine::World::FindObject(Player::kRigName)->Get<Controller>(); }
    static Controller& LiveRig() { return *Engine::VirtualCamera::Live()->Owner().GetInParent<Controller>(); }
    static const Engine::Object& Eye() { return Engine::Camera::Main()->Owner(); }

    // Holds a finger on the field and moves it by `step` in each frame; with `lift` false it stays down.
    void Drag(Engine::Vec2 step, int frames, bool lift = true) {
        Engine::Vec2 finger = Engine::Screen::Center() + Engine::Vec2(0, 350);
        game.Down(kAimFinger, finger);
        for (int frame = 0; frame < frames; ++frame) game.Move(kAimFinger, finger += step);
        if (lift) game.Up(kAimFinger);
    }

    static constexpr int kAimFinger = 2;
};

}  // namespace Testing
