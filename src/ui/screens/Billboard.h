#pragma once

#include "engine/camera/Camera.h"

namespace UI {

// Keeps its object turned the way the main camera looks, so that it reads flat on the screen.
class Billboard : public Engine::Component {
private:
    void OnLateUpdate() override {
        if (const Engine::Camera* camera = Engine::Camera::Main()) {
            Owner().SetRotation(Engine::LookRotation(camera->Owner().Forward()));
        }
    }
};

}  // namespace UI
