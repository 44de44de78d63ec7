/*
 * Pops the label up when the prop above it is destroyed: the canvas group turns opaque, the scale
 * grows from zero to its starting value, and a fade back to transparent begins in the same call.
 */
#include "player/powerups/AirDropText.h"

#include "battle/props/PropsHealth.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Powerups {

using namespace Engine;

void AirDropText::OnCreate() { _canvasGroup = Owner().Get<CanvasGroup>(); }

void AirDropText::OnEnable() {
    if (auto* health = Owner().GetInParent<Props::PropsHealth>()) Listen(health->onDestroy, &AirDropText::Show);
}

void AirDropText::OnStart() {
    _origScale = Owner().LocalScale();
    _canvasGroup->alpha = 0;
}

void AirDropText::SetText(std::string text) {
    if (auto* label = Owner().GetInChildren<Label>()) label->text = std::move(text);
}

void AirDropText::Show() {
    _canvasGroup->alpha = 1;
    Owner().SetLocalScale(kZero);
    Tweens::Scale(Owner(), _origScale, show);
    // Nothing waits for the scale tween, so how long the text can be read rests on the timing in
    // `hide`.
    Hide();
}

void AirDropText::Hide() { Tweens::To(*_canvasGroup, _canvasGroup->alpha, 0.0f, hide); }

}  // namespace Powerups
