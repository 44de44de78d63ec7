#pragma once

#include "core/settings/PlayerControllerSettings.h"
#include "engine/assets/Asset.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace UI {

// Asks the cameras for one zoom step. Its object needs an event trigger, and an image that shows while it is selected.
class ZoomButton : public Engine::Component {
public:
    int multiplier = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Init(); }

    void Init();
    void AddOnPointerDownEvent();
    void AddOnPointerUpEvent();
    void OnClick();
    void OnRelease();
    void Zoom();
    void OnZoomSelect(const Engine::Object& pressed) { SetSelected(&pressed == &Owner()); }
    void OnZoomSelectOverride(int step) { SetSelected(step == multiplier); }
    void SetSelected(bool selected);
    void FadeImage(float alpha);

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::EventTrigger> _evtTrigger;
    bool _selected = false;
};

// A way to zoom. It is there from level 3 on, and at that level it bobs a hint until it is used.
class ZoomControl : public Engine::Component {
public:
    static constexpr int kFirstLevel = 3;

    Engine::Ref<Engine::CanvasGroup> zoomIndicator;  // the hint

protected:
    void ShowHintIfNew();
    void FadeOutHint();

    bool _zoomIndicatorHidden = false;

private:
    void ShowZoomIndicator();
};

// The panel of zoom buttons.
class ZoomUI : public ZoomControl {
public:
    bool permanentlyDisabled = false;

    void HideZoomIndicatorDelayed();

private:
    void OnEnable() override;
    void OnStart() override;

    // The first zoom of a level is the camera's own, so only later ones hide the hint.
    void HideZoomIndicator();

    bool _canHideIndicator = false;
};

// Sets the field of view, and a drag sensitivity to suit it, from the first slider among its children.
class SlidingZoomUI : public ZoomControl {
public:
    Engine::Ref<Engine::Label> tmp;                                    // on the handle
    Engine::Asset<Settings::PlayerControllerSettings> playerSettings;  // loaded by its path if left empty

    float sliderDefaultValue = 0;  // where the slider stands, 0..1
    float zoomValue = 0;           // degrees
    float sensitivityValue = 0;
    float initialZoom = 0;

    // To the widest view.
    void ResetSlider() { _slider->SetValue(_slider->MaxValue()); }

private:
    void OnCreate() override;
    void OnStart() override;

    void SliderValueChanged(float value);
    void SetHandleText();
    void HideZoomIndicator();

    Engine::Ref<Engine::Slider> _slider;
};

}  // namespace UI
