// Every level scene opens on a view that shows the squad past the controls.
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/events/BattleEvents.h"
#include "engine/camera/VirtualCamera.h"
#include "player/rig/EnemyCamera.h"
#include "playtest/bots/Bot.h"
#include "support/CampaignTest.h"

namespace Testing {
namespace {

using namespace Engine;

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

// What the picture holds in the first frame of the first wave in which all the allies are there.
struct Sample {
    int allies;
    int inView;
    bool groupCamera;  // the picture is an enemy group's camera, not the player's own view
};

// A lock hands the picture to the locked group's camera, which shows that group rather than the squad. What the level
// itself promises is its own view of the battlefield: the one that the player has before anything is locked.
class Framing : public CampaignTest, public testing::WithParamInterface<std::tuple<Stage, ScreenShape>> {
protected:
    void SampleTheFirstWave() {
        Hear(Events::BattleEvents::onStartWave, [this] { _started = true; });
        game.afterFrame = [this] {
            const int allies = static_cast<int>(Playtest::Allies().size());
            if (!_started || _sample || allies == 0) return;
            // A marching column registers an ally at a time, each a moment after it sets out.
            const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
            if (battle && battle->AwaitingColumn()) return;
            const VirtualCamera* live = VirtualCamera::Live();
            _sample = {allies, Playtest::UnitsInView().allies,
                       live && live->Owner().GetInParent<Player::EnemyCamera>()};
        };
        // The good bot also answers what comes before the start; then nothing is locked while a column registers.
        ASSERT_PLAYS(Playtest::Bot(Playtest::BotKind::Good, game).PlayUntil([this] { return _started; }));
        ASSERT_PLAYS(Playtest::Bot(Playtest::BotKind::Idle, game).PlayUntil([this] { return _sample.has_value(); }));
        game.afterFrame = nullptr;
    }

    bool _started = false;
    std::optional<Sample> _sample;
};

INSTANTIATE_TEST_SUITE_P(, Framing, testing::Combine(testing::ValuesIn(EveryScene()), testing::ValuesIn(kScreens)),
                         [](const auto& test) {
                             return Format("{0}_{1}", std::get<Stage>(test.param).scene,
                                           std::get<ScreenShape>(test.param).name);
                         });

TEST_P(Framing, ShowsMostLivingAlliesPastTheControlsAsTheFirstWaveStarts) {
    game.Resize(std::get<ScreenShape>(GetParam()).size);
    ASSERT_NO_FATAL_FAILURE(Open(std::get<Stage>(GetParam())));
    ASSERT_NO_FATAL_FAILURE(SampleTheFirstWave());

    EXPECT_FALSE(_sample->groupCamera) << "the picture is already an enemy group's camera";
    EXPECT_GE(2 * _sample->inView, _sample->allies)
        << _sample->inView << " of " << _sample->allies << " allies in view";
}

}  // namespace
}  // namespace Testing
