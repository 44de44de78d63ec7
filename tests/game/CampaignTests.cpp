// The delivered levels and tuning. Any change to the rules deals the dice afresh, so these tests ask only for what
// holds by a wide margin; tools/balance.sh shows the finer picture.
#include <nlohmann/json.hpp>

#include "battle/spawning/EscapeHelicopter.h"
#include "core/events/BattleEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "support/CampaignTest.h"

namespace {

using namespace Managers::Data;
using Playtest::Bot;
using Playtest::BotKind;
using Playtest::LevelResult;
using Testing::kStages;
using Testing::Stage;

Stage StageOf(const std::string& scene) { return *std::ranges::find(kStages, scene, &Stage::scene); }

int Losses(const Bot& bot) { return static_cast<int>(std::ranges::count(bot.Results(), false, &LevelResult::won)); }

// Plays the open level until the good bot has won it, or lost it twice.
void ExpectAGoodPlayerToWinWithinTwoTries(Playtest::Driver& game) {
    Bot bot(BotKind::Good, game);
    // Plays at least once, so Results().back() exists. A loss followed by a win ends the loop and
    // passes; two losses end it too, and the check below then fails.
    do {
        ASSERT_PLAYS(bot.FinishLevel());
    } while (!bot.Results().back().won && Losses(bot) < 2);
    EXPECT_TRUE(bot.Results().back().won) << bot.Results().back().Json();
}

// Serves both TEST_F and TEST_P. Only the TEST_P bodies may call GetParam(), as the others run
// without a parameter.
class Campaign : public Testing::CampaignTest, public testing::WithParamInterface<Stage> {};

TEST_F(Campaign, EveryLevelFileHasAStage) {
    for (const std::string& scene : Engine::ListAssets("levels")) {
        // The parameterised tests below run over kStages alone, so a level file that is not listed
        // there would go unplayed by them. The tutorial is exempt.
        EXPECT_TRUE(scene == "Tutorial" || std::ranges::count(kStages, scene, &Stage::scene) > 0) << scene;
    }
}

TEST_F(Campaign, AGoodPlayerGoesThroughEveryThemeAndAlwaysHasSomethingToSaveFor) {
    constexpr int kGoal = 26;
    game.Start();
    Bot bot(BotKind::Good, game);
    bot.onResult = [this](const LevelResult&) { game.ForgetLog(); };
    ASSERT_PLAYS(bot.PlayUntil([&] { return Playtest::SavedLevel() >= kGoal || Losses(bot) > 2; }));

    EXPECT_LE(Losses(bot), 2);
    EXPECT_THAT(bot.Results().back().scene, testing::StartsWith("Farm"));
    for (const LevelResult& result : bot.Results()) {
        if (result.won) {
            EXPECT_THAT(result.seconds, testing::AllOf(testing::Gt(40), testing::Lt(180))) << result.Json();
        }
    }
    auto& loadout = *Managers::PlayerWeaponsManager::Instance();
    // At the goal the player already uses a machine gun with an ID of at least 2, while the last
    // one in the list is still for sale: that is the something to save for.
    EXPECT_GE(loadout.Current(Enums::PlayerWeaponType::MachineGun)->ID(), 2);
    EXPECT_EQ(loadout.MachineGunItems().back()->CurrentState(), Enums::PlayerWeaponState::CanBePurchased);
    ExpectCleanLog();
}

TEST_F(Campaign, ACasualPlayerWinsTheFirstFourLevelsAtTheFirstTry) {
    game.Start();
    Bot bot(BotKind::Casual, game);
    // Level 5 is reached once levels 1 to 4 are won, and a single loss on the way fails the test.
    ASSERT_PLAYS(bot.PlayToLevel(5));
    EXPECT_EQ(Losses(bot), 0);
    ExpectCleanLog();
}

TEST_P(Campaign, AGoodPlayerWinsWithinTwoTries) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    // An ASSERT inside the helper ends only the helper. The wrapper ends this test as well, so the
    // log is not judged after a run that broke off.
    ASSERT_NO_FATAL_FAILURE(ExpectAGoodPlayerToWinWithinTwoTries(game));
    ExpectCleanLog();
}

TEST_P(Campaign, AnIdlePlayerLoses) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    Bot bot(BotKind::Idle, game);
    ASSERT_PLAYS(bot.FinishLevel());
    EXPECT_FALSE(bot.Results().back().won) << bot.Results().back().Json();
    ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(kStages), [](const testing::TestParamInfo<Stage>& stage) {
    return Engine::Format("Level{0}_{1}", stage.param.level, stage.param.scene);
});

// The ends of the tuning's ranges that tell most on play, each still won by a good player.
struct TuningEnd {
    const char* name;
    const char* scene;
    std::vector<const char*> files;
    const char* change;  // merged into each file
};

const TuningEnd kTuningEnds[]{
    {"FarWideView", "Escape1", {"DevSettings/PlayerController"}, R"({"radius": 100, "height": 30, "zoomX1": 90,
        "zoomX2": 90, "zoomX3": 90, "zoomDefaultSliding": 90, "zoomX1Sliding": 90, "zoomX2Sliding": 90})"},
    {"CloseNarrowView", "Attack1", {"DevSettings/PlayerController"}, R"({"radius": 20, "height": 100, "zoomX1": 5,
        "zoomX2": 5, "zoomX3": 5, "zoomDefaultSliding": 5, "zoomX1Sliding": 5, "zoomX2Sliding": 5,
        "sensitivity1x": 0.25, "sensitivity2x": 0.25, "sensitivity3x": 0.25})"},
    {"WeakestGuns",
     "Farm1",
     {"weapons/MachineGun1", "weapons/Missile1"},
     R"({"blueBulletInfo": {"Damage": 5, "DamageLimit": 5}})"},
    {"FastestEnemies", "Farm1", {"troops/Regular"}, R"({"randomSpeed": [10, 10], "redMoveSpeed": 10})"},
};

class TuningAtItsEnd : public Testing::CampaignTest, public testing::WithParamInterface<TuningEnd> {};

TEST_P(TuningAtItsEnd, StillLetsAGoodPlayerWinWithinTwoTries) {
    for (const char* path : GetParam().files) {
        nlohmann::json file = nlohmann::json::parse(*Engine::ReadAssetFile(Engine::Format("{0}.json", path)));
        // merge_patch goes into nested records but replaces lists whole. For WeakestGuns, Damage
        // and DamageLimit become 5 and the rest of blueBulletInfo stays. The patched file has to
        // be provided before Open, so that the level is loaded with it.
        file.merge_patch(nlohmann::json::parse(GetParam().change));
        Engine::Assets().Provide(path, file.dump());
    }
    ASSERT_NO_FATAL_FAILURE(Open(StageOf(GetParam().scene)));
    ASSERT_NO_FATAL_FAILURE(ExpectAGoodPlayerToWinWithinTwoTries(game));
    ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(, TuningAtItsEnd, testing::ValuesIn(kTuningEnds),
                         [](const testing::TestParamInfo<TuningEnd>& end) { return std::string(end.param.name); });

// Each seed plays an escape its own way, and the player may be looking elsewhere when the last ally is aboard.
class EscapeEnd : public Testing::CampaignTest, public testing::WithParamInterface<std::tuple<Stage, int>> {
protected:
    static constexpr int kGlideRoundFrames = 30;

    // GoogleTest sets the parameter before it makes the fixture, so the seed can be read here, in
    // time for the base class.
    EscapeEnd() : CampaignTest(Playtest::Options{.seed = static_cast<std::uint64_t>(std::get<1>(GetParam()))}) {}
};

TEST_P(EscapeEnd, ShowsTheHelicopterUntilItHasFlownOut) {
    ASSERT_NO_FATAL_FAILURE(Open(std::get<0>(GetParam())));
    const Engine::Ref<Engine::Object> helicopter = Engine::World::Find<Soldiers::Spawner::EscapeHelicopter>()->Owner();
    const int& escapes = Count(Events::BattleEvents::onEscapeSequence);
    int frames = 0;
    int unseen = 0;
    float worstTurn = 0;  // degrees in a frame, once the view is on the helicopter
    Engine::Vec3 forward;
    game.afterFrame = [&] {
        // Counts only frames of the flight itself: after the escape has begun, and while the
        // helicopter exists and is being moved.
        if (escapes == 0 || !helicopter || !Engine::Tweens::IsTweening(*helicopter)) return;
        const Engine::Object& eye = Engine::Camera::Main()->Owner();
        // A view that the player had turned away glides round to the helicopter first.
        if (++frames > kGlideRoundFrames) {
            unseen += !InPicture(helicopter->Position());
            // For small turns the distance between two unit vectors is nearly the angle in
            // radians: a turn of 1 degree gives about 0.01745, which Degrees turns back into 1.
            worstTurn = std::max(worstTurn, Engine::Degrees(Engine::Distance(forward, eye.Forward())));
        }
        // Also kept during the glide, so frame 31, the first to be judged, has frame 30 to be
        // compared with.
        forward = eye.Forward();
    };
    Bot bot(BotKind::Good, game);
    ASSERT_PLAYS(bot.PlayUntil([&] { return escapes > 0 || Losses(bot) >= 2; }));
    ASSERT_GT(escapes, 0) << bot.Results().back().Json();
    // PlayUntil stops once the escape has begun, so the rest of the flight is played here while
    // afterFrame goes on watching it.
    ASSERT_PLAYS(game.WaitUntil([&] { return !Engine::Tweens::IsTweening(*helicopter); }, 15));
    // Guards the two checks below, which would pass if hardly any frame had been watched: 360
    // frames are six seconds at 60 a second.
    EXPECT_GT(frames, 6 * 60);
    EXPECT_EQ(unseen, 0);
    EXPECT_LT(worstTurn, 1);
}

// Two scenes with three seeds each make six tests, such as Escape1_Seed2.
INSTANTIATE_TEST_SUITE_P(
    , EscapeEnd, testing::Combine(testing::Values(StageOf("Escape1"), StageOf("Escape2")), testing::Values(1, 2, 3)),
    [](const testing::TestParamInfo<EscapeEnd::ParamType>& test) {
        return Engine::Format("{0}_Seed{1}", std::get<0>(test.param).scene, std::get<1>(test.param));
    });

}  // namespace
