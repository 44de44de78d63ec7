#pragma once

#include <string>

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Powerups {

// The label, beside a canvas group, that pops up when its box is hit and tells what it held.
class AirDropText : public Engine::Component {
public:
    Utilities::Tween::TweenSetup show;
    Utilities::Tween::TweenSetup hide;

    void SetText(std::string text);
    void Show();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Hide();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Vec3 _origScale;
};

}  // namespace Powerups
