/*
 * Holds the pause button and the pause menu, which meet only through the pause and unpause events.
 * A press raises an event, and the panels show or hide when they hear it, so a pause raised
 * elsewhere moves them in the same way. The menu also keeps the sound and vibration switches, and
 * applies, saves and displays each one together.
 */
#include "ui/screens/Pause.h"

#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace UI {

using namespace Engine;
using namespace Events;

void PauseButtonUI::PauseButton() { UIEvents::Pause(); }

void PauseButtonUI::OnEnable() {
    // The button leaves at either end of a level and during a pause, and comes back on a resume or
    // a revival.
    Listen(LevelEvents::onLevelCompleted, &ScreenUI::HideScreen);
    Listen(LevelEvents::onLevelFailed, &ScreenUI::HideScreen);
    Listen(UIEvents::onPause, &ScreenUI::HideScreen);
    Listen(UIEvents::onUnpause, &ScreenUI::ShowScreen);
    Listen(BattleEvents::onReviveBlueSoldiers, &ScreenUI::ShowScreen);
}

void PauseButtonUI::OnStart() {
    ScreenUI::OnStart();
    ShowScreen();
}

void PauseMenuUI::Show() { UIEvents::Pause(); }

void PauseMenuUI::Resume() { UIEvents::Unpause(); }

void PauseMenuUI::ResumeIfOpen() {
    // Without this test, a level that ends while the menu is closed would raise an unpause event
    // that no pause came before.
    if (_isOpen) Resume();
}

void PauseMenuUI::SetOpen(bool open) {
    // Set from the events and not from the button presses, so it is also right when something else
    // pauses the level.
    _isOpen = open;
    if (open) {
        ShowScreen();
    } else {
        HideScreen();
    }
}

void PauseMenuUI::ToggleSFX() {
    _sfxEnable = !_sfxEnable;
    SetSFXStatus();
}

void PauseMenuUI::ToggleVibrate() {
    _vibrateEnable = !_vibrateEnable;
    SetVibrateStatus();
}

void PauseMenuUI::OnCreate() {
    ScreenUI::OnCreate();
    // A level is decided on the real clock, so also behind this menu. Bound now, before any other screen listens, the
    // resume comes first, and cannot bring back what the end of the level puts away.
    Bind(LevelEvents::onLevelCompleted, &PauseMenuUI::ResumeIfOpen);
    Bind(LevelEvents::onLevelFailed, &PauseMenuUI::ResumeIfOpen);

    const auto saved = Managers::Data::DataManager::Instance()->LoadSettingsData();
    // Both values have to be read before either is applied: applying one saves the pair, and would
    // overwrite the other's saved value with its default of true.
    _sfxEnable = saved.SfxEnable();
    _vibrateEnable = saved.VibrateEnable();
    SetSFXStatus();
    SetVibrateStatus();
}

void PauseMenuUI::OnEnable() {
    Listen(UIEvents::onPause, [this] { SetOpen(true); });
    Listen(UIEvents::onUnpause, [this] { SetOpen(false); });
}

void PauseMenuUI::SetSFXStatus() {
    // Sound is switched through the listener's volume, 1 or 0.
    Audio::SetListenerVolume(_sfxEnable ? 1 : 0);
    SaveSettings();
    ShowSwitch(sfxButton, _sfxEnable);
}

void PauseMenuUI::SetVibrateStatus() {
    VibrationEvents::EnableVibrate(_vibrateEnable);
    SaveSettings();
    ShowSwitch(vibrateButton, _vibrateEnable);
}

void PauseMenuUI::SaveSettings() const {
    Managers::Data::DataManager::Instance()->SaveSettingsData(_sfxEnable, _vibrateEnable);
}

void PauseMenuUI::ShowSwitch(const Ref<Button>& button, bool on) const {
    // A button that is not set, or has no label, is skipped; the setting itself has been applied
    // and saved by then.
    auto* label = button ? button->Owner().GetInChildren<Label>() : nullptr;
    if (!label) return;
    label->text = on ? "ON" : "OFF";
    if (auto* face = label->Owner().GetInParent<Image>()) face->color = on ? buttonEnabled : buttonDisabled;
}

}  // namespace UI
