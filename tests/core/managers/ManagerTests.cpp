/*
 * Exercises the managers one at a time in a bare world: singleton life cycle, level progress,
 * gold, slow motion, vibration, score and sky, and the settings that copy one side's numbers to
 * the other. Tests raise the static events or call a manager, let time pass with Frames or Wait
 * where it matters, and compare log lines, saved records or lists of event values. Settings come
 * from JSON text in memory and have to be in place before the call or event that depends on them.
 */
#include <limits>

#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/managers/CurrencyManager.h"
#include "core/managers/ScoreManager.h"
#include "core/managers/SkyboxManager.h"
#include "core/managers/TimeController.h"
#include "core/managers/VibrationManager.h"
#include "core/settings/SoldierStats.h"
#include "core/utilities/MathHelper.h"
#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Events;
using namespace Managers;
using testing::ElementsAre;
using testing::FloatEq;

class ManagerTest : public Testing::EngineTest {
protected:
    template <class T>
    static Asset<T> AssetOf(std::string json) {
        // Each call uses the one name "test", so the asset is loaded right here, before another
        // call puts different text under it.
        Assets().Provide("test", std::move(json));
        return LoadAsset<T>("test");
    }

    // From now on, each raise of the event adds its argument to the list.
    template <class T>
    void Record(Event<T>& event, std::vector<T>& values) {
        // The list is held by reference, so the event must not be raised once the list is gone.
        Hear(event, [&values](T value) { values.push_back(value); });
    }

    static void AddTimeController(std::string settings) {
        World::CreateObject("Time").Add<TimeController>().devSettings =
            AssetOf<Settings::DeveloperSettings>(std::move(settings));
    }
};

// Logs the steps of its life. "create" is written before the base class does its part, so a
// duplicate that the base turns away still leaves its line.
class Mayor : public Utilities::Singleton<Mayor> {
    void OnCreate() override {
        Log::Info("create");
        Singleton::OnCreate();
    }
    void OnEnable() override { Log::Info("enable"); }
    void OnStart() override { Log::Info("start"); }
};

TEST_F(ManagerTest, AManagerIsReadyWhenAskedForAndItsDuplicateNeverComesAlive) {
    Ref<Mayor> first;
    World::RegisterScene("Town", [&](Object& root) {
        first = Mayor::Instance();
        Log::Info("asked");
        root.AddChild("Rival").Add<Mayor>();
    });
    World::LoadScene("Town", LoadMode::Single);
    Frames();
    // Instance runs creation and enabling before it returns, hence "asked" in third place, while
    // the start waits for the frames. The second "create" is the rival's, which gets neither
    // "enable" nor "start" and is gone afterwards.
    EXPECT_THAT(log, ElementsAre("create", "enable", "asked", "create", "start"));
    EXPECT_THAT(World::FindAll<Mayor>(true), ElementsAre(first.Get()));

    // The manager was made while Town was being built, and still has to outlive that scene.
    World::UnloadScene("Town");
    Frames();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().name, "Mayor");
}

TEST_F(ManagerTest, ALossRunsItsHandlersThenTheProgressThenTheEnd) {
    const Connection level = LevelEvents::onLevelFailed.Connect([] { Log::Info("level"); });
    const Connection ended = ProgressionEvents::onEnded.Connect([] { Log::Info("ended"); });
    const Connection failed = ProgressionEvents::onFailed.Connect([] { Log::Info("failed"); });
    LevelEvents::LevelFailed();
    // The handlers of an event run before its own log line. The progress stays Failed, although
    // Ended is raised after it.
    EXPECT_THAT(log, ElementsAre("level", "failed", "[ProgressionEvents] <color=#FFA500>Failed</color>", "ended",
                                 "[ProgressionEvents] <color=#FF00FF>Ended</color>"));
    EXPECT_EQ(ProgressionEvents::GetProgress(), Enums::Progress::Failed);
}

TEST_F(ManagerTest, GoldStaysBetweenZeroAndTheLargestIntAndIsSavedAtOnce) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Has to come before the first Instance, so that the purse starts with these 50.
    Assets().Provide(Settings::DeveloperSettings::kPath, R"({"initialGold": 50})");
    CurrencyManager& purse = *CurrencyManager::Instance();
    const auto saved = [] { return Data::DataManager::Instance()->LoadRewards().GoldCount(); };
    int refusals = 0;
    std::vector<int> spent;
    Record(CurrencyEvents::onSpendGold, spent);
    const Connection watch = CurrencyEvents::onNotEnoughGold.Connect([&] { ++refusals; });

    EXPECT_TRUE(purse.CanSpend(50));
    EXPECT_FALSE(purse.TrySpend(51));
    EXPECT_TRUE(purse.TrySpend(20));
    EXPECT_EQ(saved(), 30);
    // Only 30 is left: this unchecked spend stops at zero, yet announces the full 50 and counts as
    // no refusal. The one refusal is that of the 51.
    purse.SpendGold(50);
    EXPECT_EQ(saved(), 0);
    EXPECT_THAT(spent, ElementsAre(20, 50));
    EXPECT_EQ(refusals, 1);

    purse.AddGold(kMost);
    purse.AddGold(kMost);
    // Loading again shows that the capped total is also what was saved.
    purse.LoadGold();
    EXPECT_EQ(purse.TotalGold(), kMost);
    // The largest int plus the smallest is -1, which is raised to 0.
    purse.AddGold(std::numeric_limits<int>::min());
    EXPECT_EQ(purse.TotalGold(), 0);
}

TEST_F(ManagerTest, TheTroopRecordTakesItsUnlockIndexFirst) {
    Data::DataManager& data = *Data::DataManager::Instance();
    EXPECT_EQ(data.LoadTroopData().TroopUnlockIndex(), -1);
    // Both values are plain ints, so swapped arguments would compile unnoticed; two different
    // numbers tell them apart.
    data.SaveTroopData(3, 2);
    EXPECT_EQ(data.LoadTroopData().TroopUnlockIndex(), 3);
    EXPECT_EQ(data.LoadTroopData().LastTroopUnlockIndex(), 2);
}

TEST_F(ManagerTest, SlowMotionHoldsInGameTimeAndStandsStillInAPause) {
    AddTimeController("{}");
    std::vector<bool> specialAim;
    Record(UIEvents::onEnableSpecialAim, specialAim);
    Frames();

    BattleEvents::SlowTimeScaleVehicle();
    // The scale is still held at 0.5 after 1.9, and by 2.5 the ramp has brought it back to 1.
    Wait(1.9f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    Wait(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(specialAim, ElementsAre(true, false));

    BattleEvents::SlowTimeScaleVehicle();
    Wait(2.1f);  // into the ramp
    UIEvents::Pause();
    // A request during the pause must not set time going again, so the scale stays 0 through the
    // whole wait. It adds no pair of its own to the list either: two pairs stand for two effects.
    BattleEvents::SlowTimeScaleVehicle();
    Wait(5);
    EXPECT_EQ(Time::Scale(), 0);
    UIEvents::Unpause();
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(specialAim, ElementsAre(true, false, true, false));
}

TEST_F(ManagerTest, SlowMotionNeedsItsSettingsAndTheirSwitches) {
    // This controller has no settings: it logs that, and the events below must not slow time
    // through it.
    World::CreateObject("Unset").Add<TimeController>();
    AddTimeController(R"({"onVehicleExplosion": false, "soldierCount": 3})");
    Frames();
    EXPECT_TRUE(Logged("Developer Settings not assigned"));
    BattleEvents::SlowTimeScaleVehicle();
    // One soldier short of the 3 in the settings, so time keeps its pace; the call with 3 slows it
    // at once.
    BattleEvents::SlowTimeScaleSoldier(2);
    EXPECT_EQ(Time::Scale(), 1);
    BattleEvents::SlowTimeScaleSoldier(3);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(ManagerTest, AGrowingCueRisesUntilItIsResetAndRestsWhileSwitchedOff) {
    struct Motor : HapticDevice {
        void Play(const HapticPulse& pulse) override { felt.push_back(pulse.intensity); }
        std::vector<float> felt;
    } motor;
    Haptics::SetDevice(&motor);
    VibrationManager::Instance()->settings = AssetOf<Settings::VibrationSettings>(R"({"vibrations": [
        {"type": "MachineGun", "feedbackType": "Dynamic", "minIntensity": 0.5, "maxIntensity": 0.7},
        {"type": "Missile", "feedbackType": "Static", "intensity": 0.25}]})");
    const auto fire = [](int shots) {
        for (int i = 0; i < shots; ++i) VibrationEvents::Vibrate(Enums::VibrationType::MachineGun);
    };

    // The cue grows by tenths from 0.5 and stops at 0.7. The five shots while switched off are
    // neither felt nor counted, so the next one is 0.6, and the shot after the reset is back at
    // 0.5.
    fire(1);
    VibrationEvents::EnableVibrate(false);
    fire(5);
    VibrationEvents::EnableVibrate(true);
    fire(3);
    VibrationEvents::ResetTempIntensity();
    fire(1);
    VibrationEvents::Vibrate(Enums::VibrationType::Missile);
    // The settings have no entry of this type, so nothing is played.
    VibrationEvents::Vibrate(Enums::VibrationType::TroopUnlock);
    // The motor is a local, so it has to be taken out before the test ends, or the haptics would
    // keep a pointer to a dead object.
    Haptics::SetDevice(nullptr);
    EXPECT_THAT(motor.felt, ElementsAre(0.5f, FloatEq(0.6f), FloatEq(0.7f), FloatEq(0.7f), 0.5f, 0.25f));
}

TEST_F(ManagerTest, AComboRaisesTheMultiplierUntilItsMeterHasDrained) {
    const Scoring::ScoreManager& score = *Scoring::ScoreManager::Instance();
    std::vector<int> totals;
    Record(UIEvents::onScoreGetTotal, totals);
    // The multipliers are 1, 1, 2 and 3, which makes 10 + 10 + 20 + 30 = 70.
    for (int i = 0; i < 4; ++i) LevelEvents::GivePoints(10);
    Wait(4.5f);
    EXPECT_NEAR(score.meter, 0.5f, 0.01f);  // the fourth score took a second off the ten
    // 4.5 + 4.6 = 9.1 is just past the nine seconds that the meter lasts, so the next score counts
    // once: 70 + 10 = 80.
    Wait(4.6f);
    LevelEvents::GivePoints(10);
    EXPECT_THAT(totals, ElementsAre(10, 20, 40, 70, 80));
}

TEST_F(ManagerTest, NightTakesOnlyItsAmbientColourAndDayLightsTheSun) {
    auto& sun = World::CreateObject("Directional Light").Add<Light>();
    // Switched off beforehand, so that night has to leave it off and day has to turn it on.
    sun.SetEnabled(false);
    auto& sky = World::CreateObject("Sky").Add<SkyboxManager>();
    sky.environmentTime = SkyboxManager::EnvironmentTime::NightTime;
    sky.skybox = Sky{.zenith = kWhite};
    sky.nightTimeColor = kBlack;
    Frames();
    EXPECT_EQ(Lighting::Current().ambientSky, kBlack);
    EXPECT_NE(Lighting::Current().sky.zenith, kWhite);
    EXPECT_FALSE(sun.Enabled());

    sky.environmentTime = SkyboxManager::EnvironmentTime::DayTime;
    // Applies the new time of day, which the assignment above merely stores.
    sky.ChangeSky();
    EXPECT_EQ(Lighting::Current().sky.zenith, kWhite);
    EXPECT_TRUE(sun.Enabled());
}

TEST_F(ManagerTest, SameAsBlueCopiesTheAlliedNumbersExceptForVehicles) {
    const auto gun =
        AssetOf<Settings::WeaponStats>(R"({"sameAsBlue": true, "blueBulletInfo": {"Damage": 9, "VisualRange": 3}})");
    // The damage is copied, but the visual range stays at 25 and does not become the 3 given for
    // blue.
    EXPECT_EQ(gun->redBulletInfo.Damage, 9);
    EXPECT_EQ(gun->redBulletInfo.VisualRange, 25);
    EXPECT_EQ(AssetOf<Settings::SoldierStats>(R"({"sameAsBlue": true, "blueMaxHP": 8})")->redMaxHP, 8);
    // The same numbers with the Vehicle type: nothing is copied, and the red value stays 0.
    EXPECT_EQ(
        AssetOf<Settings::SoldierStats>(R"({"sameAsBlue": true, "blueMaxHP": 8, "troopType": "Vehicle"})")->redMaxHP,
        0);
}

TEST(MathHelperTest, RoundsToTheNearestTen) {
    // A half goes upwards on both sides of zero: 5 gives 10 and -5 gives 0.
    const std::pair<int, int> cases[] = {{4, 0}, {5, 10}, {95, 100}, {104, 100}, {-5, 0}, {-19, -10}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Utilities::MathHelper::RoundUpInt(value), rounded);
}

}  // namespace
