#pragma once

#include <string>
#include <vector>

#include "core/settings/DeveloperSettings.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/WaveIndicatorUI.h"
#include "ui/screens/ScreenUI.h"

namespace UI::Wave {

// The battle's header with a dot for each wave, the announcement of each wave, and the screen between two waves. It
// also reports the waves to analytics.
class WaveUI : public Core::ScreenUI {
public:
    float noButtonDelay = 0;   // seconds of real time between waves, in the no-button variant
    float countdownTimer = 0;  // seconds of game time that the countdown variant adds to the wait for an ad
    Engine::Asset<Settings::DeveloperSettings> devSettings;

    Engine::Ref<Engine::Label> levelTMP;
    Engine::Ref<Engine::RectTransform> anchor;   // of the row of dots
    Engine::Ref<WaveIndicatorUI> waveIndicator;  // the first dot
    Engine::Template waveIndicatorPrefab;        // the others
    float spacing = 70;

    Engine::Ref<Engine::CanvasGroup> nextWave;  // holds the dimmer, the announcement and the button
    Engine::Ref<Engine::Object> dimmer;
    Engine::Ref<Engine::Label> nextWaveTMP;
    Utilities::Tween::TweenSetup nextWaveShow;
    Utilities::Tween::TweenSetup nextWaveHide;  // its delay is how long the first wave's announcement stays
    float nextWaveStartingScale = 3;
    Engine::Ref<Core::ScreenUI> imReadyButtonGroup;
    Engine::Ref<Engine::Object> startNextWaveButton;
    std::vector<Engine::Ref<Engine::CanvasGroup>> battleUI;  // hidden between waves

    // Acts once for each screen between waves.
    void StartNextWave();

private:
    void OnEnable() override;
    void OnStart() override;

    void Setup();
    void Init(int waveCount);
    void Unpause();

    void ShowFirstWave();
    void ShowWaveScreen();
    void ShowNextWaveScreen();
    void ShowNextWaveScreenNoButton();
    void ShowNextWaveScreenCountdown();
    void OpenWaveScreen();
    void SetBetweenWaves(bool between);
    void ShowStartNextWaveButton(bool visible, bool addDelay);
    void UpdateIndicators();

    // Also gives the announcement its colour.
    std::string WaveText(int waveIndex);
    void ShowNextWaveText();
    void HideNextWaveText();

    void OnWaveStarted() const { Analytics::AnalyticsManager::WaveStarted(_levelInfo); }
    void OnWaveCompleted() const { Analytics::AnalyticsManager::WaveCompleted(_levelInfo); }
    void OnWaveFailed() const { Analytics::AnalyticsManager::WaveFailed(_levelInfo); }

    int LastWave() const { return static_cast<int>(_indicators.size()) - 1; }

    std::vector<Engine::Ref<WaveIndicatorUI>> _indicators;
    Analytics::AnalyticsManager::LevelInfo _levelInfo;
    Engine::Ref<Engine::Label> _buttonTMP;
    int _currentWave = 0;
    bool _onStartScreen = true;
    bool _startedNewWave = false;  // a wave is running
    Engine::Tween _countdown;
    Engine::Timer _automaticStart;
    Engine::Timer _buttonSwitch;
};

}  // namespace UI::Wave
