#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenReader.h"

namespace Playtest {

using namespace Engine;

std::string StateJson() {
    std::vector<std::string> controls;
    for (const ReachableControl& control : ReachableControls()) controls.push_back(control.name);

    const nlohmann::ordered_json state{
        {"time", Time::Now(Clock::Real)},
        {"timeScale", Time::Scale()},
        {"scenes", World::LoadedScenes()},
        {"objects", Object::LiveCount()},
        {"texts", VisibleTexts()},
        {"controls", controls},
        {"errors", Log::Count(LogLevel::Error)},
        {"warnings", Log::Count(LogLevel::Warning)},
    };
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Playtest
