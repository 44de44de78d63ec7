#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Control.h"

namespace Engine {

// One line that the player types into, from a tap on it until the enter key or a touch elsewhere.
class TextField : public Control {
public:
    std::string text;
    std::string placeholder;  // shown while it is empty and not being typed into
    Ref<Label> label;

    Event<const std::string&> onSubmit;  // on the enter key; the field is then emptied

    // Whether any field is being typed into, which is when a platform shows its keyboard.
    static bool AnyHasFocus();

private:
    void OnUpdate() override;
    void OnPointerClick() override;

    bool HasFocus() const;
    void TakeKeys();
};

}  // namespace Engine
