/*
 * Drives the battle header and the screen between waves from battle, level and pause events.
 * Init() lays out the dots, ShowFirstWave() marks the first wave as running, and from then on the
 * end of a wave opens the wave screen and StartNextWave() closes it. _startedNewWave guards both
 * steps: the screen opens only while it is set, and the next wave starts only while it is clear.
 * _currentWave, counted from 0, selects the dot and the announcement, and _levelInfo carries the
 * same wave, counted from 1, to analytics.
 */
#include "ui/hud/WaveUI.h"

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/ThemeProgressionManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "providers/Providers.h"
#include "ui/screens/Fades.h"
#include "ui/screens/LevelFacts.h"
#include "ui/screens/UIManager.h"

namespace UI::Wave {

using namespace Engine;
using namespace Events;

namespace {

// All in seconds of game time.
constexpr float kAdWait = 1.75f;        // an interstitial may open this long after a wave, so the button holds back
constexpr float kTextFadeLead = 0.15f;  // by which the announcement's fades are shorter than their recipes
constexpr float kWaveScreenFade = 0.12f;
constexpr float kBattleControlsFade = 0.2f;

}  // namespace

void WaveUI::OnEnable() {
    Listen(BattleEvents::onInitWaves, &WaveUI::Init);
    Listen(BattleEvents::onEndWave, &WaveUI::ShowWaveScreen);
    Listen(LevelEvents::onLevelStarted, &WaveUI::ShowFirstWave);
    // The level's end reports the current wave as completed, as OpenWaveScreen() does for a wave
    // that is followed by another.
    Listen(LevelEvents::onLevelCompleted, &WaveUI::OnWaveCompleted);
    Listen(LevelEvents::onLevelCompleted, &ScreenUI::HideScreen);
    Listen(LevelEvents::onLevelFailed, &WaveUI::OnWaveFailed);
    Listen(LevelEvents::onLevelFailed, &ScreenUI::HideScreen);
    Listen(UIEvents::onPause, &ScreenUI::HideScreen);
    Listen(UIEvents::onUnpause, &WaveUI::Unpause);
    Listen(BattleEvents::onReviveBlueSoldiers, &ScreenUI::ShowScreen);
}

void WaveUI::OnStart() {
    Setup();
    ScreenUI::OnStart();
}

void WaveUI::Setup() {
    const int level = CurrentLevel();
    levelTMP->text = Format("MISSION {0}", level);
    // Keeps the announcement invisible until ShowNextWaveText() gives it a scale.
    nextWaveTMP->Owner().SetLocalScale(kZero);
    _levelInfo = {.LevelNumber = static_cast<float>(level), .WaveNumber = 1};
    _buttonTMP = imReadyButtonGroup->Owner().GetInChildren<Label>(true);
}

void WaveUI::Init(int waveCount) {
    // The dot already in the scene stands for wave 0, so the loop starts at 1 and list positions
    // equal wave indices.
    _indicators = {waveIndicator};
    const float y = RectOf(waveIndicator->Owner()).AnchoredPosition().y;
    for (int wave = 1; wave < waveCount; ++wave) {
        Object& copy = Instantiate(waveIndicatorPrefab, &anchor->Owner());
        RectOf(copy).SetAnchoredPosition({spacing * static_cast<float>(wave), y});
        // The line leads to the next dot, so the last one gets none: of four waves, 0 to 2 have a
        // line and 3 does not.
        _indicators.emplace_back(copy.Get<WaveIndicatorUI>())->Init(false, wave < waveCount - 1);
    }
    waveIndicator->Init(true, waveCount > 1);
    // Centres the row, and has to follow the loop because LastWave() counts the list. Four dots at
    // a spacing of 70 span 210, so the anchor moves to -105.
    anchor->SetAnchoredPosition({-spacing * static_cast<float>(LastWave()) / 2, anchor->AnchoredPosition().y});
}

void WaveUI::Unpause() {
    // Before the level starts, an unpause must not show the header over the start screen.
    if (!_onStartScreen) ShowScreen();
}

void WaveUI::ShowFirstWave() {
    OnWaveStarted();
    ShowScreen();
    ShowNextWaveText();
    // Both fades are set up at once and drive the same alpha, so the delay in nextWaveHide has to
    // outlast the fade in.
    HideNextWaveText();
    ShowStartNextWaveButton(false, false);
    _startedNewWave = true;
    _onStartScreen = false;
}

void WaveUI::ShowWaveScreen() {
    // Drops an end of wave that comes before the first wave or while the wave screen is already
    // open.
    if (!_startedNewWave) return;
    switch (Managers::ThemeProgressionManager::Instance()->WaveVariant()) {
        case Enums::WaveVariant::WaveCountdown: return ShowNextWaveScreenCountdown();
        case Enums::WaveVariant::WaveNoButton: return ShowNextWaveScreenNoButton();
        default: return ShowNextWaveScreen();
    }
}

void WaveUI::ShowNextWaveScreen() {
    imReadyButtonGroup->ShowScreen();
    OpenWaveScreen();
}

void WaveUI::ShowNextWaveScreenNoButton() {
    OpenWaveScreen();
    _automaticStart = After(RealSeconds(noButtonDelay), &WaveUI::StartNextWave);
}

void WaveUI::ShowNextWaveScreenCountdown() {
    ShowNextWaveScreen();
    // The cast drops the fraction. With a countdownTimer of 5 the count runs from 6.75 and first
    // shows 6; if the button is held back for an ad, it appears after 1.75 seconds, just as 5 is
    // reached. The linear ease keeps the number in step with the seconds.
    const float seconds = countdownTimer + kAdWait;
    const auto write = [this](float left) { _buttonTMP->text = Format("I'm Ready ({0})", static_cast<int>(left)); };
    _countdown =
        Tweens::Count(*this, seconds, 0, write, {seconds, Ease::Linear}).OnComplete(*this, &WaveUI::StartNextWave);
}

void WaveUI::OpenWaveScreen() {
    _startedNewWave = false;
    // The order matters here: the finished wave is reported first, then UpdateIndicators() moves
    // _currentWave and _levelInfo on, and only then is the text chosen, for the wave to come.
    OnWaveCompleted();
    UpdateIndicators();
    ShowNextWaveText();
    ShowStartNextWaveButton(true, Providers::Current().ads.IsInterstitialReady());
    SetBetweenWaves(true);
}

void WaveUI::StartNextWave() {
    // The timer, the countdown and an outside call can all end up here. The first one wins and
    // stops the other two below; later ones find the flag set and return.
    if (_startedNewWave || _onStartScreen) return;
    _startedNewWave = true;
    _countdown.Kill();
    _automaticStart.Cancel();
    SetBetweenWaves(false);
    UIEvents::TriggerNextWave();
    OnWaveStarted();
}

void WaveUI::SetBetweenWaves(bool between) {
    SwitchGroup(nextWave.Get(), between, kWaveScreenFade);
    for (const auto& group : battleUI) SwitchGroup(group.Get(), !between, kBattleControlsFade);
}

void WaveUI::ShowStartNextWaveButton(bool visible, bool addDelay) {
    dimmer->SetActive(visible);
    if (addDelay) startNextWaveButton->SetActive(false);  // the last screen left it on
    // A switch still pending from an earlier call would otherwise fire after this one and undo it.
    _buttonSwitch.Cancel();
    _buttonSwitch =
        After(Seconds(addDelay ? kAdWait : 0), [this, visible] { startNextWaveButton->SetActive(visible); });
}

void WaveUI::UpdateIndicators() {
    // The last wave stays selected. With no dots LastWave() is -1, so this also keeps the list
    // from being indexed while empty.
    if (_currentWave >= LastWave()) return;
    _indicators[_currentWave]->Deselect();
    _indicators[++_currentWave]->Select();
    _levelInfo.WaveNumber = _currentWave + 1;
}

std::string WaveUI::WaveText(int waveIndex) {
    const Settings::DeveloperSettings& texts = *devSettings;
    const auto* manager = Owner().GetInParent<UIManager>();
    // Without a UIManager above it the mission counts as defense. Attack and escape use one text
    // for all their waves; only defense goes on to choose by position.
    switch (manager ? manager->MissionType() : Enums::MissionType::Defense) {
        case Enums::MissionType::Attack: nextWaveTMP->color = texts.attackColor; return texts.attackStartWaveText;
        case Enums::MissionType::Escape: nextWaveTMP->color = texts.escapeColor; return texts.escapeStartWaveText;
        default: nextWaveTMP->color = texts.defenseColor;
    }
    // Tested before the final wave, so a level with a single wave gets the start text. Of four
    // waves, 0 takes the start text, 1 and 2 a random middle one, and 3 the final one.
    if (waveIndex == 0) return texts.startWaveText;
    if (waveIndex >= LastWave()) return texts.finalWaveText;
    return texts.middleWaveText.empty() ? texts.startWaveText : Random().Pick(texts.middleWaveText);
}

void WaveUI::ShowNextWaveText() {
    Label& label = *nextWaveTMP;
    // Without settings the label keeps the text and colour it has.
    if (devSettings) label.text = WaveText(_currentWave);
    label.Owner().SetLocalScale(Vec3(nextWaveStartingScale));
    Tweens::Scale(label.Owner(), kOne, nextWaveShow);
    label.color.a = 0;
    // With a duration of 0.5 the fade takes 0.35 seconds, so the text is opaque before it has
    // settled to its size. The recipe has to last longer than kTextFadeLead.
    Tweens::To(label, label.color.a, 1, {nextWaveShow.duration - kTextFadeLead, nextWaveShow.delay});
}

void WaveUI::HideNextWaveText() {
    // Special ammo is announced only once this fade is over, and only the first wave calls this
    // method.
    Tweens::To(*nextWaveTMP, nextWaveTMP->color.a, 0, {nextWaveHide.duration - kTextFadeLead, nextWaveHide.delay})
        .OnComplete(UIEvents::ShowSpecialAmmo);
}

}  // namespace UI::Wave
