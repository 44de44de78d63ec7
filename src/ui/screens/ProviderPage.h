#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace UI {

// Shows a page for as long as a local provider says that it is open.
class ProviderPage : public Engine::Component {
public:
    std::function<bool()> isOpen;
    Engine::Ref<Engine::Object> page;  // inactive at first
    bool takesAllTouches = false;      // fingers that are held when it opens are cancelled

    Engine::Event<> onOpened;
    Engine::Event<> onFrame;  // in each frame for which it is open, the first included

private:
    void OnLateUpdate() override;
};

}  // namespace UI
