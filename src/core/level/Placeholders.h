#pragma once

#include "engine/scene/Component.h"

// Components that mark an object in a scene and do nothing.
namespace Managers::Level::Controllers {

class LevelProgressController : public Engine::Component {};
class LevelProgressDebugger : public Engine::Component {};

}  // namespace Managers::Level::Controllers
