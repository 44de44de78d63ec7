/*
 * Switches one dot between its own look, stored at creation, and the selected one. Select() also
 * turns the dot's image on and Deselect() leaves it on, which is why a wave that has passed stays
 * filled. The _selected flag makes repeated calls of either harmless.
 */
#include "ui/hud/WaveIndicatorUI.h"

#include "engine/tween/Tween.h"

namespace UI::Wave {

using namespace Engine;

void WaveIndicatorUI::Init(bool select, bool showLine) {
    if (select) Select();
    line->SetEnabled(showLine);
}

void WaveIndicatorUI::Select() {
    constexpr Vec3 kPunch{0.2f, 0.2f, 0};
    constexpr float kPunchSeconds = 0.4f;
    constexpr int kVibrato = 7;
    if (_selected) return;
    _selected = true;
    dot->SetEnabled(true);
    SetSprites(dotSelected, borderSelected, kWhite);
    Tweens::PunchScale(dot->Owner(), kPunch, kPunchSeconds, kVibrato);
    Tweens::PunchScale(border->Owner(), kPunch, kPunchSeconds, kVibrato);
}

void WaveIndicatorUI::Deselect() {
    if (!_selected) return;
    _selected = false;
    SetSprites(_originalDotSprite, _originalBorderSprite, _originalBorderColor);
}

void WaveIndicatorUI::OnCreate() {
    // These have to be read before the first Select(), which overwrites all three.
    _originalBorderColor = border->color;
    _originalDotSprite = dot->sprite;
    _originalBorderSprite = border->sprite;
}

void WaveIndicatorUI::OnEnable() {
    dot->SetEnabled(false);
    _selected = false;
}

void WaveIndicatorUI::SetSprites(const Sprite& dotSprite, const Sprite& borderSprite, Color borderColor) {
    dot->sprite = dotSprite;
    // The size comes from the sprite, so it is set again after each swap; the two looks may differ
    // in size.
    dot->SetNativeSize();
    border->sprite = borderSprite;
    border->color = borderColor;
    border->SetNativeSize();
}

}  // namespace UI::Wave
