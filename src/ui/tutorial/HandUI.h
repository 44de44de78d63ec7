#pragma once

#include "core/settings/DeveloperSettings.h"
#include "core/utilities/TweenSetup.h"
#include "engine/assets/Asset.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

// A hand that shows where the screen is being tapped. Nothing in the game shows it. Its object needs a canvas group.
class HandUI : public Engine::Component {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;  // its `enableHandUI` allows the hand
    Engine::Vec3 offset{0, 10, 0};
    Engine::Ref<Engine::Object> handParent;    // is placed
    Engine::Ref<Engine::Object> handGraphics;  // is turned
    float releaseRotation = 0;                 // degrees
    float tapRotation = 40;
    Utilities::Tween::TweenSetup rotate;
    Utilities::Tween::TweenSetup fade;

    void Show(Engine::Vec3 inputPos);
    void Hide();
    void SetPosition(Engine::Vec3 inputPos);

private:
    void OnCreate() override { _canvasGroup = Owner().Get<Engine::CanvasGroup>(); }
    void OnStart() override { _canvasGroup->alpha = 0; }

    bool IsAllowed() const { return devSettings && devSettings->enableHandUI; }
    void SetAlpha(float target);
    void Rotate(float target);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI
