#pragma once

#include "core/settings/DeveloperSettings.h"
#include "engine/assets/Asset.h"
#include "engine/text/Label.h"
#include "ui/screens/ScreenUI.h"

namespace UI::ShotFeedback {

// Pops up a word of praise for a remarkable kill. It switches its object off in its first frame, so it stays dormant
// unless something activates it again.
class ShotFeedbackUI : public Core::ScreenUI {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;
    Engine::Ref<Engine::Label> tmp;
    float hideDelay = 1;  // seconds of game time

    bool isShowing = false;  // further feedback is dropped while the text pops in

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void SetText(Enums::ShotFeedbackType type);
    void Show();
    void Hide();

    Engine::Vec3 _origScale;
};

}  // namespace UI::ShotFeedback
