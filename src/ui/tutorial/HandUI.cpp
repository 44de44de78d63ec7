/*
 * Fades the hand in and tilts it on a tap, and reverses both on release; unless the developer
 * settings allow it, these calls do nothing.
 */
#include "ui/tutorial/HandUI.h"

#include "ui/screens/Fades.h"

namespace UI {

using namespace Engine;

void HandUI::Show(Vec3 inputPos) {
    if (!IsAllowed()) return;
    SetAlpha(1);
    Rotate(tapRotation);
    SetPosition(inputPos);
}

void HandUI::Hide() {
    if (!IsAllowed()) return;
    SetAlpha(0);
    Rotate(releaseRotation);
}

void HandUI::SetPosition(Vec3 inputPos) {
    if (IsAllowed()) handParent->SetPosition(inputPos + offset);
}

void HandUI::SetAlpha(float target) { FadeGroup(*_canvasGroup, target, fade); }

void HandUI::Rotate(float target) {
    // Ends a turn still under way, or two would pull at the same rotation.
    Tweens::Kill(*handGraphics);
    Tweens::LocalRotate(*handGraphics, {0, 0, target}, rotate);
}

}  // namespace UI
