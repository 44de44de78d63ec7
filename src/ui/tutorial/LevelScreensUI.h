#pragma once

#include "ui/screens/ScreenUI.h"

namespace UI {

// Starts the level on the player's tap, at every level but the tutorial.
class LevelScreensUI : public Engine::Component {
public:
    // Game time from the level's load in which taps are dropped. The allies have registered by then.
    static constexpr float kArmingSeconds = 1.4f;

    Engine::Ref<Core::ScreenUI> levelStart;

    void OnStartButtonClicked();

private:
    void OnEnable() override;
    void OnStart() override;

    void ResetState();
    void DelayedStartTrigger();
    void OnLevelStarted() { _levelStarted = true; }

    bool _startButtonClicked = false;
    bool _levelStarted = false;
    bool _canStart = false;
    bool _initialized = false;
};

}  // namespace UI
