#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/scene/Component.h"

namespace Player {

// Turns the scale that a pinch gives to an object, 1 to 2, into a field of view between the x1 and x2 zoom steps.
class PlayerCameraPinchZoomController : public Engine::Component {
public:
    Engine::Asset<Settings::PlayerControllerSettings> settings;
    Engine::Ref<Engine::Object> pinchScale;

    int multiplier = 0;  // the step last reported
    float prevZoom = 0;  // the field of view last reported, in degrees

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Activate();
    void Deactivate() { _canZoomPinch = false; }
    void OnZoom(int step);
    void SetPinchScale(float scale) const;

    bool _canZoomPinch = false;
};

}  // namespace Player
