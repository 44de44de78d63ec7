#pragma once

#include "core/utilities/Popup.h"
#include "engine/scene/Component.h"

namespace UI {

// The squad's call for help: its object's popup greets the player, and leaves soon after the level has started.
class SoldierHelpText : public Engine::Component {
public:
    Engine::Vec2 delay{1, 2};  // least and most seconds of real time

private:
    void OnCreate() override { _popup = Owner().Get<Utilities::UI::Popup>(); }
    void OnEnable() override;
    void OnStart() override { _popup->Show(); }

    void Hide();

    Engine::Ref<Utilities::UI::Popup> _popup;
};

}  // namespace UI
