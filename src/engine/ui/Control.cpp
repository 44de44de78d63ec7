/*
 * Decides whether a control may answer, and moves its face as it is pressed and released.
 * TakesInput climbs to the root, where one blocking group or disabled canvas is enough to refuse.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Control::TakesInput() const {
    if (!IsLive() || !interactable) return false;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        const auto* canvas = object->Get<Canvas>();
        if (group && !(group->interactable && group->blocksRaycasts)) return false;
        if (canvas && !canvas->Enabled()) return false;
    }
    return true;
}

void Control::SetPressed(bool pressed) {
    // The face moves by a relative step, so a repeated state must not shift it twice.
    if (pressed == _pressed) return;
    _pressed = pressed;
    if (face) face->SetLocalPosition(face->LocalPosition() + kUp * (pressed ? -pressDepth : pressDepth));
}

}  // namespace Engine
