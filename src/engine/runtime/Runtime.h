#pragma once

#include <cstdint>

#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace Engine {

struct RuntimeOptions {
    ApplicationInfo application;
    std::uint64_t seed = 1;
    LogSink log;  // standard output if empty
};

// One run of the engine, from an empty world to the end of every object and facility. There is one at a time.
class Runtime {
public:
    static constexpr float kFrameStep = 1.0f / 60;  // seconds

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Advances everything by `step` seconds of real time. Drawing is the caller's, afterwards.
    void Frame(float step = kFrameStep);
};

}  // namespace Engine
