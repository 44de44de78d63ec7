/*
 * Plays the pop, rise and fade of a label, all started together by Init.
 */
#include "ui/screens/TextPopUp.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace UI::Texts {

using namespace Engine;

void TextPopUp::Init(std::string text) {
    if (_tmp) _tmp->text = std::move(text);
    Animate();
}

void TextPopUp::Animate() {
    PopOut();
    if (enableMoveUp) MoveUp();
    if (enableFadeOut) FadeOut();
}

void TextPopUp::PopOut() {
    // The pop grows from nothing on each Init, whatever scale the last one left.
    Owner().SetLocalScale(kZero);
    Tweens::Scale(Owner(), kOne, popOut).OwnedBy(*this);
}

void TextPopUp::MoveUp() { Tweens::LocalMoveY(Owner(), heightTarget, moveUp).Relative().OwnedBy(*this); }

void TextPopUp::FadeOut() {
    // With no label there is no fade, so the object also stays active.
    if (!_tmp) return;
    Tweens::To(*_tmp, _tmp->color.a, 0, fadeOut).OnComplete(*this, [this] { Owner().SetActive(false); });
}

}  // namespace UI::Texts
