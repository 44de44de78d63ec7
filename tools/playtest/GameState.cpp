#include "playtest/GameState.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "battle/health/SoldierHealth.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/SoldierBase.h"
#include "core/data/DataManager.h"
#include "core/events/ProgressionEvents.h"
#include "core/managers/CurrencyManager.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/ui/ScreenReader.h"

namespace Playtest {

using namespace Engine;
using Soldiers::SoldierBase;
using Soldiers::Spawner::RedTroopSpawnHandler;

namespace {

template <class T>
const T* Manager() {
    return World::PersistentRoot().GetInChildren<T>();
}

std::vector<SoldierBase*> Living(const Soldiers::Spawner::SoldierList& (RedTroopSpawnHandler::*side)() const) {
    std::vector<SoldierBase*> living;
    if (const auto* battle = RedTroopSpawnHandler::Instance()) {
        for (const Ref<SoldierBase>& unit : (battle->*side)()) {
            if (unit && !unit->IsDead()) living.push_back(unit.Get());
        }
    }
    return living;
}

}  // namespace

int SavedLevel() {
    const auto* data = Manager<Managers::Data::DataManager>();
    return data ? data->Progress().LevelCount() : 0;
}

int Gold() {
    const auto* currency = Manager<Managers::CurrencyManager>();
    return currency ? currency->TotalGold() : 0;
}

std::string LevelScene() {
    const auto* battle = RedTroopSpawnHandler::Instance();
    return battle ? battle->Owner().SceneName() : "";
}

std::vector<SoldierBase*> Allies() { return Living(&RedTroopSpawnHandler::BlueSoldiers); }
std::vector<SoldierBase*> Enemies() { return Living(&RedTroopSpawnHandler::RedSoldiers); }

std::uint64_t BattleHash() {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a, a word at a time
    const auto mix = [&](auto value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3; };
    for (const auto& side : {Allies(), Enemies()}) {
        for (const SoldierBase* unit : side) {
            const Vec3 position = unit->Owner().Position();
            for (const float coordinate : {position.x, position.y, position.z}) mix(coordinate);
            mix(unit->Health().CurrentHP());
        }
    }
    return hash;
}

std::string StateJson() {
    std::vector<std::string> controls;
    for (const ReachableControl& control : ReachableControls()) controls.push_back(control.name);

    const nlohmann::ordered_json state{
        {"time", Time::Now(Clock::Real)},
        {"timeScale", Time::Scale()},
        {"level", SavedLevel()},
        {"scenes", World::LoadedScenes()},
        {"progress", EnumName(Events::ProgressionEvents::GetProgress())},
        {"gold", Gold()},
        {"allies", Allies().size()},
        {"enemies", Enemies().size()},
        {"objects", Object::LiveCount()},
        {"texts", VisibleTexts()},
        {"controls", controls},
        {"errors", Log::Count(LogLevel::Error)},
        {"warnings", Log::Count(LogLevel::Warning)},
        {"hash", Format("{0:016x}", BattleHash())},
    };
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Playtest
