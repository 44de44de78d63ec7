#pragma once

#include "engine/ui/Button.h"
#include "ui/screens/ScreenUI.h"

namespace UI {

// Shown whenever the level can be paused. The time controller does the pausing itself.
class PauseButtonUI : public Core::ScreenUI {
public:
    void PauseButton();

private:
    void OnEnable() override;
    void OnStart() override;
};

// The pause menu. Its two switches are applied from the moment that it is created, and saved at every change.
class PauseMenuUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> sfxButton;  // each switch shows its state in its first label and its face's colour
    Engine::Ref<Engine::Button> vibrateButton;
    Engine::Color buttonEnabled;
    Engine::Color buttonDisabled;

    void Show();
    void Resume();
    void ToggleSFX();
    void ToggleVibrate();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ResumeIfOpen();
    void SetOpen(bool open);
    void SetSFXStatus();
    void SetVibrateStatus();
    void SaveSettings() const;
    void ShowSwitch(const Engine::Ref<Engine::Button>& button, bool on) const;

    bool _isOpen = false;
    bool _sfxEnable = true;
    bool _vibrateEnable = true;
};

// Marks where a settings screen would go; the pause menu holds all the settings that there are.
class SettingsUI : public Engine::Component {};

}  // namespace UI
