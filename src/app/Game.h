#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Runtime.h"

namespace App {

struct GameOptions {
    std::string dataFolder;  // saves and analytics; if empty, nothing outlasts the run
    std::uint64_t seed = 1;
    bool debugBuild = false;
    Engine::LogSink log;  // standard output if empty
};

// The whole game without a window: the engine, the content and the providers, joined. The real program, the playtest
// driver and the tests all run this.
class Game {
public:
    explicit Game(GameOptions options);

    // Begins at the start-up scene. Until then the world is empty.
    void Start();

    void Frame(float step = Engine::Runtime::kFrameStep) { _runtime.Frame(step); }

private:
    Engine::Runtime _runtime;
};

}  // namespace App
