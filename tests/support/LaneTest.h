#pragma once

#include <string>

#include "content/scenes/LaneBuilder.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/BattleTest.h"

namespace Testing {

// A battle with the real units on a bare field, and no player.
class LaneTest : public BattleTest {
protected:
    using Units = Soldiers::Spawner::SoldierList;

    // Two allies out of every enemy's reach, who keep the level from being lost.
    static constexpr const char* kReserves = R"("groups": [{"unit": "BlueRegular", "count": 2, "at": [60, -60]}])";
    static constexpr int kLevelWithSpecials = 12;

    LaneTest() {
        using namespace Events;
        Engine::Assets().Provide("DevSettings/TroopSettings", R"({
            "troopList": [{"blueSoldierPrefab": "BlueRegular", "count": 4}],
            "specialEnemyTroops": [{"levelStart": 12, "levelEnd": 99, "count": 3, "redSoldiers": ["RedSniper"],
                                    "countHardLevel": 1, "soldiersHardLevel": ["RedRPG"]}]})");
        Note(BattleEvents::onEndWave, "wave ");
        Note(LevelEvents::onLevelCompleted, "won ");
        Note(LevelEvents::onLevelFailed, "lost ");
        Note(BattleEvents::onEscapeSequence, "escape ");
        Hear(UIEvents::onSetReward, [this](int allies) { story += Engine::Format("reward{0} ", allies); });
        SetLevel(2);
    }

    // Builds the battle from the fields of a plan, lets the placed units register, and starts the level.
    void Begin(const std::string& fields) {
        Engine::Assets().Provide("battle", "{" + fields + "}");
        const auto plan = Engine::LoadAsset<Content::BattlePlan>("battle");
        ASSERT_TRUE(plan);
        Engine::Assemble("Level", [&](Engine::Object& level) {
            Engine::Object& ground = MakeGround(level.AddChild("Ground"));
            ground.Add<Engine::NavMeshSurface>().size = {160, 160};
            battle = Content::BuildBattle(level, *plan);
        });
        game.Wait(1.5f);
        Events::LevelEvents::LevelStarted();
    }

    // One lane from (0, 50) to (0, 10), which unloads at z = 26.
    void BeginWaves(const std::string& waves, const std::string& groups = kReserves) {
        Begin(R"("lanes": [{"path": [[0, 50], [0, 10]], "waves": )" + waves + "}], " + groups);
    }

    const Units& Enemies() const { return battle->RedSoldiers(); }
    const Units& Allies() const { return battle->BlueSoldiers(); }
    bool WaitForEnemies(std::size_t count) {
        const bool listed = game.WaitUntil([&] { return Enemies().size() == count; }, 30);
        game.Frame();  // the newest one's first
        return listed;
    }

    template <class Event>
    void Note(Event& event, const char* word) {
        Hear(event, [this, word] { story += word; });
    }

    Engine::Ref<Soldiers::Spawner::RedTroopSpawnHandler> battle;
    std::string story;  // the battle's outcomes, in order
};

}  // namespace Testing
