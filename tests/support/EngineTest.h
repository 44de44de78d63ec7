#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "support/IsNear.h"
#include "support/Listener.h"

namespace Testing {

// The real engine with an empty world, on the virtual clock, with its log kept for the test to read.
class EngineTest : public testing::Test, public Listener {
protected:
    ~EngineTest() override { StopListening(); }

    void Frames(int count = 1, float step = Engine::Runtime::kFrameStep) {
        for (int i = 0; i < count; ++i) runtime.Frame(step);
    }

    void Wait(float realSeconds, float step = Engine::Runtime::kFrameStep) {
        Frames(Engine::RoundToInt(realSeconds / step), step);
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> log;
    Engine::Runtime runtime{{.application = {.productName = "Test"},
                             .log = [this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); }}};
};

}  // namespace Testing
