/*
 * Reads the battle, the saved progress and the screen through lookups that may find nothing, and
 * answers with zero or an empty value in that case. The unit lists are the base for the rest: they
 * are filtered to the living, then counted, tested against the clear part of the screen, or
 * hashed. StateJson gathers the readings into one line, and each reading is taken anew on each
 * call, with nothing kept between calls.
 */
#include "playtest/GameState.h"

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>
#include <string_view>

#include "battle/health/SoldierHealth.h"
#include "battle/spawning/EscapeHelicopter.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/SoldierBase.h"
#include "core/data/DataManager.h"
#include "core/events/ProgressionEvents.h"
#include "core/managers/CurrencyManager.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenReader.h"

namespace Playtest {

using namespace Engine;
using Soldiers::SoldierBase;
using Soldiers::Spawner::RedTroopSpawnHandler;

namespace {

// Searches the persistent objects and gives null when there is no such manager yet, so callers
// must check.
template <class T>
const T* Manager() {
    return World::PersistentRoot().GetInChildren<T>();
}

// The member pointer picks the side's list. Empty slots and the dead are left out, and without a
// battle the result is empty. The pointers own nothing, so use them at once and fetch them again
// after a frame.
std::vector<SoldierBase*> Living(const Soldiers::Spawner::SoldierList& (RedTroopSpawnHandler::*side)() const) {
    std::vector<SoldierBase*> living;
    if (const auto* battle = RedTroopSpawnHandler::Instance()) {
        for (const Ref<SoldierBase>& unit : (battle->*side)()) {
            if (unit && !unit->IsDead()) living.push_back(unit.Get());
        }
    }
    return living;
}

// The panels of the battle display that stand over the battlefield without answering a touch.
constexpr std::string_view kFixedPanels[]{"GoldCounter", "AllyCounter", "Header"};

// Collects the fixed panels once, when it is made, so one instance serves a single moment. Make a
// new one after the screen changes.
class ClearField {
public:
    ClearField() : _camera(Camera::Main()) {
        if (!_camera) return;
        _panels = ShownRects([](const Object& object) { return std::ranges::count(kFixedPanels, object.name) > 0; });
    }

    // Without a camera nothing is in view.
    bool Holds(const Object& object) const {
        if (!_camera || !object.ActiveInHierarchy()) return false;
        const Vec3 projected = _camera->WorldToScreenPoint(object.Position() + kUp);
        const Vec2 point(projected);
        // A point behind the camera can still project onto the screen, hence the test of depth as
        // well as of the rectangle.
        return projected.z > 0 && Rect{{}, Screen::Size()}.Contains(point) && !EventSystem::ControlAt(point) &&
               std::ranges::none_of(_panels, [point](const Rect& panel) { return panel.Contains(point); });
    }

    int Count(const std::vector<SoldierBase*>& units) const {
        return static_cast<int>(
            std::ranges::count_if(units, [this](const SoldierBase* unit) { return Holds(unit->Owner()); }));
    }

private:
    const Camera* _camera;
    std::vector<Rect> _panels;
};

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

// One field serves all three counts, so they are measured against the same panels.
InView UnitsInView() {
    const ClearField field;
    const auto* battle = RedTroopSpawnHandler::Instance();
    const auto* helicopter = battle ? battle->EscapeHelicopter() : nullptr;
    return {field.Count(Allies()), field.Count(Enemies()), helicopter && field.Holds(helicopter->Owner()) ? 1 : 0};
}

// The result depends on the order of the units, allies before enemies, as well as on their values.
// The product wraps at 64 bits by design, and bit_cast compiles only for values of 32 bits. Even
// 0.0 and -0.0 give different hashes.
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
    const InView inView = UnitsInView();

    const nlohmann::ordered_json state{
        {"time", Time::Now(Clock::Real)},
        {"timeScale", Time::Scale()},
        {"level", SavedLevel()},
        {"scenes", World::LoadedScenes()},
        {"progress", EnumName(Events::ProgressionEvents::GetProgress())},
        {"gold", Gold()},
        {"allies", Allies().size()},
        {"enemies", Enemies().size()},
        {"inView", {{"allies", inView.allies}, {"enemies", inView.enemies}, {"helicopter", inView.helicopter}}},
        {"objects", Object::LiveCount()},
        {"texts", VisibleTexts()},
        {"controls", controls},
        {"errors", Log::Count(LogLevel::Error)},
        {"warnings", Log::Count(LogLevel::Warning)},
        {"hash", Format("{0:016x}", BattleHash())},
    };
    // An indent of -1 keeps it all on one line. Bytes that are not valid UTF-8, perhaps from a
    // label, are replaced, where the default would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Playtest
