#pragma once

#include <deque>

#include "battle/health/SoldierHealth.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierCharacter.h"
#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/settings/SoldierStats.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace Testing {

// A bare field with a battle controller, just past the tutorial, for the delivered units to stand on.
class InfantryTest : public GameTest {
protected:
    using Unit = Soldiers::SoldierCharacter;
    using StatsChange = std::function<void(Settings::SoldierStats&)>;

    explicit InfantryTest(Playtest::Options options = {}) : GameTest(std::move(options)) {
        SetLevel(2);
        ground.tag = Tags::kGround;
        ground.layer = Layers::kGround;
        ground.Add<Engine::BoxCollider>(Engine::Vec3(400, 2, 400), -Engine::kUp);
    }

    static Managers::Data::DataManager& Data() { return *Managers::Data::DataManager::Instance(); }
    static void SetLevel(int level) { Data().SaveProgress({level, 0, 0, 0, 0, 0}); }

    // `change` edits a copy of the unit's stats, which keeps a test apart from the tuning.
    static Unit& Place(std::string_view name, Engine::Vec3 position = {}, const StatsChange& change = {}) {
        const auto adjust = [&](Engine::Object& root) {
            auto stats = std::make_shared<Settings::SoldierStats>(*root.Get<Unit>()->stats);
            if (change) change(*stats);
            root.Get<Unit>()->stats = stats;
        };
        return *Engine::Instantiate(Engine::Templates::Get(name), position, {}, nullptr, adjust).Get<Unit>();
    }

    // As a lane releases it.
    static Unit& March(std::string_view name, Engine::Vec3 from, Engine::Vec3 to) {
        Unit& unit = Place(name, from);
        unit.SetEffectiveSpeed(1);
        unit.SetDestination(to);
        unit.SetAttackMode(true);
        Events::BattleEvents::OnSoldierSpawn(unit);
        return unit;
    }

    static void Kill(Soldiers::SoldierBase& unit, std::string_view by = Tags::kRedSoldier) {
        unit.SoldierEvents().Hit(unit.Health().CurrentHP(), by);
    }

    static std::string_view StateOf(const Unit& unit) {
        return unit.AnimHandler()->Owner().Get<Engine::Animator>()->StateName();
    }

    static Engine::Vec3 PlaceOf(const Unit& unit) { return unit.Owner().Position(); }

    // A count of the times that the event is raised from now on.
    template <class... Args>
    const int& Count(Engine::Event<Args...>& event) {
        int& count = _counts.emplace_back(0);
        _connections.push_back(event.Connect([&count] { ++count; }));
        return count;
    }

    Engine::Object& ground = Engine::World::CreateObject("Ground");
    Soldiers::Spawner::RedTroopSpawnHandler& controller =
        Engine::World::CreateObject("Battle").Add<Soldiers::Spawner::RedTroopSpawnHandler>();

private:
    std::deque<int> _counts;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Testing
