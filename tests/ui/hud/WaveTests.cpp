/*
 * Follows the wave display from the end of one wave to the start of the next, for each way of
 * starting it: a button, a countdown or a plain delay. OpenWaves brings the battle to a running
 * first wave; from there the tests raise the end of a wave and watch dots, texts, buttons and the
 * next-wave counter. Many checks come in pairs just before and just after a moment, so changes to
 * the delays in the display have to be matched here.
 */
#include "core/events/BattleEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/ThemeProgressionManager.h"
#include "providers/Providers.h"
#include "services/analytics/IAnalyticEventHandler.h"
#include "support/DisplayTest.h"
#include "ui/hud/WaveUI.h"
#include "ui/screens/UIManager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

using Enums::WaveVariant;

class WaveDisplayTest : public DisplayTest {
protected:
    // The variant is set before the display opens and the waves are announced after it, so that
    // the display is there to hear them.
    void OpenWaves(int waves, WaveVariant variant) {
        Managers::ThemeProgressionManager::Instance()->SetWaveVariant(variant);
        Open(2);
        BattleEvents::InitWaves(waves);
        ASSERT_PLAYS(game.TapWhenReachable("Start"));
        game.Wait(3);
    }

    const int& nextWaves = Count(UIEvents::onTriggerNextWave);
};

TEST_F(WaveDisplayTest, DotsTextsAndAnalyticsFollowTheWaves) {
    using Analytics::AnalyticsManager;
    using Happening = Analytics::AnalyticsProgressionEvent;
    // Keeps the wave events alone, each with its wave number; the rest are accepted and dropped.
    struct Recorder : AnalyticsManager::Handler {
        std::vector<std::pair<Happening, int>> waves;

        void Initialize() override {}
        void LogLevelEvent(Happening, const AnalyticsManager::LevelInfo&) override {}
        void LogWaveEvent(Happening event, const AnalyticsManager::LevelInfo& info) override {
            waves.emplace_back(event, info.WaveNumber);
        }
        void LogCustomEvent(Happening) override {}
        void LogNetworkDisconnectedEvent(bool) override {}
    };
    const auto recorder = std::make_shared<Recorder>();
    // Registered before the battle opens, or the start of the first wave would be missed.
    AnalyticsManager::AddEventHandler(recorder);
    OpenWaves(3, WaveVariant::Control);

    const auto& display = Find<UI::Wave::WaveUI>();
    const auto dots = display.Owner().GetAllInChildren<UI::Wave::WaveIndicatorUI>();
    ASSERT_EQ(dots.size(), 3U);
    // Draws the row as text: o for a dot whose image is off, @ for the selected sprite, * for any
    // other, and a dash where the line is on. The last dot has no line, so three waves begin as
    // "@-o-o".
    const auto row = [&] {
        std::string looks;
        for (const auto* dot : dots) {
            looks += !dot->dot->Enabled() ? "o" : dot->dot->sprite == dot->dotSelected ? "@" : "*";
            looks += dot->line->Enabled() ? "-" : "";
        }
        return looks;
    };
    EXPECT_EQ(row(), "@-o-o");
    // The outer dots are 140 apart, 70 for each step, which centres the row of three on x = 540.
    EXPECT_EQ(dots[0]->Owner().Position().x, 470);
    EXPECT_EQ(dots[2]->Owner().Position().x, 610);
    EXPECT_EQ(display.nextWaveTMP->text, "Get Ready!");

    BattleEvents::OnEndWave();
    // The wave has already ended, so the repeat must neither move the dots on nor log a second
    // completion.
    BattleEvents::OnEndWave();
    EXPECT_EQ(row(), "*-@-o");
    EXPECT_THAT(display.devSettings->middleWaveText, testing::Contains(display.nextWaveTMP->text));
    ASSERT_PLAYS(game.TapWhenReachable("NextWave", 1));
    BattleEvents::OnEndWave();
    ASSERT_PLAYS(game.WaitForText("Final Wave!", 1));
    // The weapons stay away between waves and return once the next wave has been started.
    EXPECT_FALSE(game.CanReach("MachineGun"));
    ASSERT_PLAYS(game.TapWhenReachable("NextWave", 1));
    ASSERT_PLAYS(game.WaitForControl("MachineGun", 1));
    LevelEvents::LevelFailed();

    using enum Analytics::AnalyticsProgressionEvent;
    // Wave 3 closes with a failure and no completion, as the level is lost during it.
    EXPECT_EQ(recorder->waves, (decltype(recorder->waves){{WaveStarted, 1},
                                                          {WaveCompleted, 1},
                                                          {WaveStarted, 2},
                                                          {WaveCompleted, 2},
                                                          {WaveStarted, 3},
                                                          {WaveFailed, 3}}));
}

TEST_F(WaveDisplayTest, ACountdownEndsWhenItsWaveStarts) {
    OpenWaves(3, WaveVariant::WaveCountdown);
    Find<UI::Wave::WaveUI>().countdownTimer = 5;
    BattleEvents::OnEndWave();
    // A timer of 5 starts the label at 6. If nobody taps, the wave starts between 6.6 and 6.9
    // seconds after the last one ended, as the waits below check.
    ASSERT_PLAYS(game.WaitForText("I'm Ready (6)", 0.5f));
    ASSERT_PLAYS(game.TapWhenReachable("NextWave"));
    game.Wait(3);

    BattleEvents::OnEndWave();  // while the first countdown would still have run
    game.Wait(6.6f);
    // Had the tap left the first countdown running, it would have fired by now and made this 2.
    EXPECT_EQ(nextWaves, 1);
    game.Wait(0.3f);
    EXPECT_EQ(nextWaves, 2);
    // The wave is already under way, so a further request must not start another.
    Find<UI::Wave::WaveUI>().StartNextWave();
    EXPECT_EQ(nextWaves, 2);
}

TEST_F(WaveDisplayTest, WithNoButtonTheWaveStartsByItself) {
    OpenWaves(2, WaveVariant::WaveNoButton);
    BattleEvents::OnEndWave();
    // The two waits bracket the delay, 0.1 seconds to either side.
    game.Wait(Find<UI::Wave::WaveUI>().noButtonDelay - 0.1f);
    EXPECT_EQ(nextWaves, 0);
    EXPECT_FALSE(game.CanReach("NextWave"));
    game.Wait(0.2f);
    EXPECT_EQ(nextWaves, 1);
}

TEST_F(WaveDisplayTest, TheButtonWaitsEachTimeThatAnAdMayOpen) {
    Providers::Current().ads.LoadInterstitial();
    OpenWaves(3, WaveVariant::Control);
    ASSERT_TRUE(Providers::Current().ads.IsInterstitialReady());
    for (int wave = 0; wave < 2; ++wave) {
        BattleEvents::OnEndWave();
        // With an ad ready the button comes between 1.6 and 1.9 seconds; without one the first
        // test gets it within a second. The second round shows that the wait applies to later
        // waves too.
        game.Wait(1.6f);
        EXPECT_FALSE(game.CanReach("NextWave"));
        ASSERT_PLAYS(game.TapWhenReachable("NextWave", 0.3f));
    }
}

TEST_F(WaveDisplayTest, SpecialMissionsHaveTheirOwnAnnouncement) {
    for (const auto& [mission, text] : {std::pair(Enums::MissionType::Attack, "Attack the Base!"),
                                        std::pair(Enums::MissionType::Escape, "Help to the Chopper")}) {
        Open(7);
        Find<UI::UIManager>().missionType = mission;
        // Coming back from a pause must not bring out the announcement before the level has
        // started.
        UIEvents::Pause();
        UIEvents::Unpause();
        game.Wait(2);
        EXPECT_FALSE(game.Shows("MISSION 7")) << "not before the start";
        ASSERT_PLAYS(game.Tap("Start"));
        ASSERT_PLAYS(game.WaitForText(text, 1));
    }
}

}  // namespace
}  // namespace Testing
