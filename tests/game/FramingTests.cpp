// Every level scene, played, keeps the squad where the player can see it past the controls.
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "engine/camera/VirtualCamera.h"
#include "player/rig/EnemyCamera.h"
#include "support/CampaignTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Playtest::Bot;
using Playtest::BotKind;

struct ScreenShape {
    const char* name;
    Vec2 size;  // pixels
};

constexpr ScreenShape kScreens[]{{"Tall", {1080, 1920}}, {"Small", {480, 800}}};

// The first stage of each level scene, and the tutorial.
std::vector<Stage> EveryScene() {
    std::vector<Stage> stages{{1, "Tutorial", 0, 0, 1, 1}};
    for (const Stage& stage : kStages) {
        if (std::ranges::count(stages, std::string_view(stage.scene), &Stage::scene) == 0) stages.push_back(stage);
    }
    return stages;
}

struct Sample {
    float time;
    int allies;
    int inView;
    bool groupCamera;  // the picture is an enemy group's camera, not the player's own view
};

struct Wave {
    float start;
    std::optional<float> end;
    std::vector<Sample> samples;

    // The first sample from then on.
    const Sample* At(float time) const {
        const auto sample = std::ranges::find_if(samples, [time](const Sample& s) { return s.time >= time; });
        return sample == samples.end() ? nullptr : &*sample;
    }
};

class Framing : public CampaignTest, public testing::WithParamInterface<std::tuple<Stage, ScreenShape>> {
protected:
    static constexpr float kSampleSeconds = 0.25f;
    static constexpr float kSettleSeconds = 3;  // for the intro, or the next wave's camera, to hand over

    void RecordWaves() {
        Hear(Events::BattleEvents::onStartWave, [this] { _waves.push_back({game.BattleSeconds()}); });
        Hear(Events::BattleEvents::onEndWave, [this] { EndWave(); });
        Hear(Events::UIEvents::onSetReward, [this](int) { EndWave(); });
        Hear(Events::LevelEvents::onLevelFailed, [this] { EndWave(); });
        game.afterFrame = [this] {
            if (_waves.empty() || _waves.back().end) return;
            Wave& wave = _waves.back();
            const float now = game.BattleSeconds();
            if (!wave.samples.empty() && now < wave.samples.back().time + kSampleSeconds) return;
            const VirtualCamera* live = VirtualCamera::Live();
            wave.samples.push_back({now, static_cast<int>(Playtest::Allies().size()), Playtest::UnitsInView().allies,
                                    live && live->Owner().GetInParent<Player::EnemyCamera>()});
        };
    }

    void EndWave() {
        if (!_waves.empty() && !_waves.back().end) _waves.back().end = game.BattleSeconds();
    }

    std::vector<Wave> _waves;
};

INSTANTIATE_TEST_SUITE_P(, Framing, testing::Combine(testing::ValuesIn(EveryScene()), testing::ValuesIn(kScreens)),
                         [](const auto& test) {
                             return Format("{0}_{1}", std::get<Stage>(test.param).scene,
                                           std::get<ScreenShape>(test.param).name);
                         });

// Not met: a lock, tapped or automatic, hands the picture to the locked group's camera, which hovers over the group's
// first unit near its lane's mouth, 40 to 55 m from the squad; from the player's side of the field the squad is then
// beneath or behind that camera, and no viewpoint puts a squad beside a flank lane into the same 9:16 picture. Each
// failing sample says which camera it was seen through. Run it with --gtest_also_run_disabled_tests.
TEST_P(Framing, DISABLED_ShowsMostLivingAlliesPastTheControlsAtTheStartAndMiddleOfEachWave) {
    game.Resize(std::get<ScreenShape>(GetParam()).size);
    ASSERT_NO_FATAL_FAILURE(Open(std::get<Stage>(GetParam())));
    RecordWaves();
    Bot bot(BotKind::Good, game);
    ASSERT_PLAYS(bot.FinishLevel());
    game.afterFrame = nullptr;

    ASSERT_FALSE(_waves.empty());
    for (std::size_t index = 0; index < _waves.size(); ++index) {
        const Wave& wave = _waves[index];
        ASSERT_TRUE(wave.end) << "wave " << index + 1;
        const float middle = (wave.start + *wave.end) / 2;
        for (const float time : {std::min(wave.start + kSettleSeconds, middle), middle}) {
            const Sample* sample = wave.At(time);
            ASSERT_NE(sample, nullptr) << "wave " << index + 1 << " at " << time << " s";
            EXPECT_GE(2 * sample->inView, sample->allies)
                << "wave " << index + 1 << " of " << _waves.size() << " at " << sample->time << " s: " << sample->inView
                << " of " << sample->allies << " allies in view, "
                << (sample->groupCamera ? "in an enemy group's camera" : "in the player's own view");
        }
    }
}

}  // namespace
}  // namespace Testing
