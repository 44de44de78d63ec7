#pragma once

#include <functional>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierCharacter.h"
#include "core/events/BattleEvents.h"
#include "core/settings/SoldierStats.h"
#include "engine/scene/World.h"
#include "support/BattleTest.h"

namespace Testing {

// A bare field with a battle controller, just past the tutorial, for the delivered units to stand on.
class InfantryTest : public BattleTest {
protected:
    using Unit = Soldiers::SoldierCharacter;
    using StatsChange = std::function<void(Settings::SoldierStats&)>;

    explicit InfantryTest(Playtest::Options options = {}) : BattleTest(std::move(options)) { SetLevel(2); }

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

    static std::string_view StateOf(const Unit& unit) {
        return unit.AnimHandler()->Owner().Get<Engine::Animator>()->StateName();
    }

    static Engine::Vec3 PlaceOf(const Unit& unit) { return unit.Owner().Position(); }

    Engine::Object& ground = MakeGround(Engine::World::CreateObject("Ground"));
    Soldiers::Spawner::RedTroopSpawnHandler& controller =
        Engine::World::CreateObject("Battle").Add<Soldiers::Spawner::RedTroopSpawnHandler>();
};

}  // namespace Testing
