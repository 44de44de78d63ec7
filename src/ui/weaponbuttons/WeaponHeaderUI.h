#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::WeaponUI {

// A small banner above a button that fades in, bobs and fades out, in game time. Its object needs a canvas group.
class WeaponHeaderUI : public Engine::Component {
public:
    bool animate = true;
    Utilities::Tween::TweenSetup tween;  // of one bob
    bool hideAfterShowing = false;
    float hideDelay = 1;  // seconds

    // Ignored until the banner has begun to fade out.
    void Show();
    void Hide(float delay);

private:
    void OnCreate() override;

    void ComeToRest();

    Engine::Vec3 _originalLocalPos;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _isVisible = false;
};

}  // namespace UI::WeaponUI
