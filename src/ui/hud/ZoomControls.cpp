/*
 * Turns presses on zoom buttons and moves of a slider into UI events for zoom and sensitivity. The
 * buttons hold no reference to each other: a press broadcasts the pressed object, and each
 * listening button selects or deselects itself by comparing. ZoomUI and SlidingZoomUI share the
 * hint of ZoomControl, but differ in what counts as its first use.
 */
#include "ui/hud/ZoomControls.h"

#include <utility>

#include "core/events/InputEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/managers/SettingsManager.h"
#include "engine/base/Format.h"
#include "ui/screens/Fades.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using namespace Events;

namespace {

constexpr float kZoomFadeSeconds = 0.2f;

}  // namespace

void ZoomButton::OnCreate() {
    _image = Owner().Get<Image>();
    _evtTrigger = Owner().Get<EventTrigger>();
}

void ZoomButton::OnEnable() {
    Listen(UIEvents::onZoomSelect, &ZoomButton::OnZoomSelect);
    Listen(UIEvents::onZoomSelectionOverride, &ZoomButton::OnZoomSelectOverride);
}

void ZoomButton::Init() {
    AddOnPointerDownEvent();
    AddOnPointerUpEvent();
}

void ZoomButton::AddOnPointerDownEvent() { Bind(_evtTrigger->On(PointerEventType::Down), &ZoomButton::OnClick); }

void ZoomButton::AddOnPointerUpEvent() { Bind(_evtTrigger->On(PointerEventType::Up), &ZoomButton::OnRelease); }

void ZoomButton::OnClick() {
    // Zoom() does nothing on a selected button, but the tap is still sent, so that the release has
    // its counterpart.
    Zoom();
    InputEvents::Tap(Owner().Position());
}

void ZoomButton::OnRelease() { InputEvents::Release(); }

void ZoomButton::Zoom() {
    constexpr Vec3 kPunch{0.15f, 0.15f, 1};
    constexpr float kPunchSeconds = 0.2f;
    if (_selected) return;
    UIEvents::Zoom(multiplier);
    // _selected is not set here; it changes when this event comes back through OnZoomSelect(),
    // which also deselects the other buttons.
    UIEvents::ZoomSelect(Owner());
    Tweens::Kill(Owner());
    // A quick second press can catch the scale in mid-punch; starting from one keeps the button
    // from growing step by step.
    Owner().SetLocalScale(kOne);
    Tweens::PunchScale(Owner(), kPunch, kPunchSeconds);
}

void ZoomButton::SetSelected(bool selected) {
    _selected = selected;
    FadeImage(selected ? 1 : 0);
}

void ZoomButton::FadeImage(float alpha) {
    Tweens::Kill(*_image);
    // Starts from the present alpha, so a change of selection during a fade does not jump.
    Tweens::To(*_image, _image->color.a, alpha, kZoomFadeSeconds);
}

void ZoomControl::ShowHintIfNew() {
    if (CurrentLevel() == kFirstLevel) {
        ShowZoomIndicator();
    } else {
        // A fade still running would write over the alpha set next.
        Tweens::Kill(*zoomIndicator);
        zoomIndicator->alpha = 0;
    }
}

void ZoomControl::ShowZoomIndicator() {
    constexpr float kBobHeight = 20;
    constexpr TweenTiming kBob{1, 1};
    _zoomIndicatorHidden = false;
    Tweens::Kill(zoomIndicator->Owner());
    // Relative to where the hint stands, so it swings between its own height and kBobHeight beyond
    // it.
    Tweens::LocalMoveY(zoomIndicator->Owner(), kBobHeight, kBob).Relative().Loops(kForever, LoopType::Yoyo);
    FadeGroup(*zoomIndicator, 1, kZoomFadeSeconds);
}

void ZoomControl::FadeOutHint() {
    _zoomIndicatorHidden = true;
    // The bob loops for ever and does not end with the fade, so it is stopped by hand. It runs on
    // the object, while the fade runs on the group.
    Tweens::Kill(zoomIndicator->Owner());
    FadeGroup(*zoomIndicator, 0, kZoomFadeSeconds);
}

void ZoomUI::HideZoomIndicatorDelayed() {
    constexpr Duration kDelay = Seconds(5);
    // The flag is set at once, so repeated calls start only one timer.
    if (!std::exchange(_zoomIndicatorHidden, true)) After(kDelay, &ZoomUI::HideZoomIndicator);
}

void ZoomUI::OnEnable() { Listen(UIEvents::onZoom, &ZoomUI::HideZoomIndicator); }

void ZoomUI::OnStart() {
    if (permanentlyDisabled || CurrentLevel() < kFirstLevel) return Owner().SetActive(false);
    ShowHintIfNew();
}

void ZoomUI::HideZoomIndicator() {
    // The exchange returns the old value: false on the first call, which only arms the flag, and
    // true from the second on, which fades the hint.
    if (std::exchange(_canHideIndicator, true)) FadeOutHint();
}

void SlidingZoomUI::OnCreate() {
    _slider = Owner().GetInChildren<Slider>();
    if (!playerSettings) playerSettings = Managers::SettingsManager::PlayerControllerSettings();
}

void SlidingZoomUI::OnStart() {
    // Without settings there is neither a range nor a sensitivity to offer, so the slider goes
    // away as it does on early levels.
    if (CurrentLevel() < kFirstLevel || !playerSettings) return Owner().SetActive(false);

    const float remembered = Managers::PlayerWeaponsManager::Instance()->CurrentZoom;
    // A remembered zoom of 0 means that there is none, and the default is used.
    initialZoom = remembered != 0 ? remembered : playerSettings->zoomDefaultSliding;
    _slider->SetRange(playerSettings->zoomX2Sliding, playerSettings->zoomX1Sliding);
    _slider->SetValue(initialZoom);
    // The listener is bound only on the next line, so this direct call is what publishes the
    // starting zoom and sensitivity.
    SliderValueChanged(_slider->Value());
    Bind(_slider->onValueChanged, &SlidingZoomUI::SliderValueChanged);

    UIEvents::InitZoomSlide(initialZoom);
    // Has to come last: the direct call above counts as use and fades the hint out, and this
    // brings it back on the first level that has it.
    ShowHintIfNew();
}

void SlidingZoomUI::SliderValueChanged(float value) {
    // With a range of 30 to 60, a value of 45 gives 0.5: a sensitivity halfway between the two
    // settings, and X1.5 on the handle.
    sliderDefaultValue = InverseLerp(_slider->MinValue(), _slider->MaxValue(), value);
    zoomValue = value;
    sensitivityValue = Lerp(playerSettings->sensitivity2x, playerSettings->sensitivity1x, sliderDefaultValue);
    UIEvents::ZoomSlide(value);
    UIEvents::SensitivityOverride(sensitivityValue);
    SetHandleText();
    HideZoomIndicator();
}

// The low end of the range is the 2x zoom, so position 0 reads X2.0 and position 1 reads X1.0.
void SlidingZoomUI::SetHandleText() { tmp->text = Format("X{0:.1f}", 2 - sliderDefaultValue); }

void SlidingZoomUI::HideZoomIndicator() {
    // This runs on each move of the slider; the flag keeps the fade from starting over each time.
    if (!_zoomIndicatorHidden) FadeOutHint();
}

}  // namespace UI
