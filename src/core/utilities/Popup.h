#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Utilities::UI {

// Scales its object in, to the size that it was built with, and out again.
class Popup : public Engine::Component {
public:
    Engine::Vec3 startScale;
    Tween::TweenSetup show;
    Tween::TweenSetup hide;
    bool ignoreTimeScale = false;

    void Show(Engine::Callback onComplete = {}) { DoScale(startScale, _originalScale, show, std::move(onComplete)); }
    void Hide(Engine::Callback onComplete = {}) { DoScale(_originalScale, startScale, hide, std::move(onComplete)); }
    void KillTween();
    void ResetState();

private:
    void OnCreate() override { _originalScale = Owner().LocalScale(); }

    void DoScale(Engine::Vec3 initialScale, Engine::Vec3 target, Engine::TweenTiming timing,
                 Engine::Callback onComplete);

    Engine::Vec3 _originalScale = Engine::kOne;
};

}  // namespace Utilities::UI
