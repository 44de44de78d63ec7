#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Utilities {

// A component that answers the button on its own object, from its first frame on.
class ClickHandler : public Engine::Component {
protected:
    void OnCreate() override { _button = Owner().Get<Engine::Button>(); }

    void OnStart() override {
        if (_button) Bind(_button->onClick, &ClickHandler::OnClick);
    }

    void SetInteractable(bool interactable) {
        if (_button) _button->interactable = interactable;
    }

private:
    virtual void OnClick() = 0;

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Utilities
