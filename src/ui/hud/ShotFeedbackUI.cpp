/*
 * Pops up a short text for a shot, then shrinks it away. `SetText()` looks up the wording and
 * colours by type, and `Show()` and `Hide()` chain the two animations.
 */
#include "ui/hud/ShotFeedbackUI.h"

#include "core/events/UIEvents.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"

namespace UI::ShotFeedback {

using namespace Engine;

namespace {

constexpr float kFeedbackPopSeconds = 0.3f;

}  // namespace

void ShotFeedbackUI::OnCreate() {
    ScreenUI::OnCreate();
    // Kept here because `OnEnable()` sets the scale to zero.
    _origScale = tmp->Owner().LocalScale();
}

void ShotFeedbackUI::OnEnable() {
    tmp->Owner().SetLocalScale(kZero);
    Listen(Events::UIEvents::onShowShotFeedback, &ShotFeedbackUI::SetText);
}

void ShotFeedbackUI::OnStart() {
    Owner().SetActive(false);
    ScreenUI::OnStart();
}

void ShotFeedbackUI::SetText(Enums::ShotFeedbackType type) {
    Log::Info(EnumName(type));
    // Feedback that arrives while another is growing is dropped, not queued.
    if (isShowing || !devSettings) return;
    for (const auto& entry : devSettings->shotFeedbacks) {
        if (entry.shotFeedbackType != type) continue;
        Show();
        tmp->text = entry.text;
        tmp->color = entry.color;
        tmp->material.outlineColor = tmp->material.underlayColor = entry.outlineColor;
    }
}

void ShotFeedbackUI::Show() {
    isShowing = true;
    // `Hide()` clears `isShowing` before its shrinking ends, so a new text can arrive meanwhile.
    // Two tweens would then pull at the same scale.
    Tweens::Kill(tmp->Owner());
    Tweens::Scale(tmp->Owner(), _origScale, {kFeedbackPopSeconds, Ease::OutBack})
        .OnComplete(*this, &ShotFeedbackUI::Hide);
}

void ShotFeedbackUI::Hide() {
    isShowing = false;
    // The delay keeps the text at full size for a while before it shrinks.
    Tweens::Scale(tmp->Owner(), kZero, {kFeedbackPopSeconds, hideDelay, Ease::InBack});
}

}  // namespace UI::ShotFeedback
