#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Core {

// A panel that fades its object's canvas group in and out, in real time. Panels know nothing of each other: each
// answers the events that concern it. Input goes off as a hide starts and on as a show ends, and the last request wins.
class ScreenUI : public Engine::Component {
public:
    bool disableCanvas = false;  // switches the object's canvas off in the first frame
    bool interactable = true;    // when false the panel never takes input
    bool startHidden = true;
    Utilities::Tween::TweenSetup show;
    Utilities::Tween::TweenSetup hide;

    const Utilities::Tween::TweenSetup& ShowSettings() const { return show; }
    const Utilities::Tween::TweenSetup& HideSettings() const { return hide; }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void ShowScreen() { FadeIn({}, {}); }
    void HideScreen() { FadeOut({}, {}); }

protected:
    void OnCreate() override;
    void OnStart() override;

    // ShowScreen and HideScreen with callbacks, either of which may be empty. A fade that is replaced by another calls
    // neither any more, and a panel with no canvas group never does.
    void FadeIn(Engine::Callback onStart, Engine::Callback onComplete);
    void FadeOut(Engine::Callback onStart, Engine::Callback onComplete);

private:
    void SetCanvasGroup(bool visible, Engine::TweenTiming timing, Engine::Callback onStart,
                        Engine::Callback onComplete);
    void SetInteractable(bool on);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace UI::Core
