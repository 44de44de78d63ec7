#pragma once

#include <array>

#include "engine/base/Random.h"
#include "playtest/bots/Bot.h"

namespace Playtest {

// Touches the screen without a thought, and types into any field that it opens.
class Monkey : public Tactics {
public:
    explicit Monkey(Driver& driver);

    void Act() override;
    void LiftFingers() override;

private:
    struct Finger {
        bool held = false;
        Engine::Vec2 position;
        Engine::Vec2 drift;  // pixels a frame
        int framesLeft = 0;  // until it lifts or comes down
        bool repeats = false;
    };

    void Type();
    void Step(int id, Finger& finger);
    Engine::Vec2 ChoosePlace();

    Driver& _driver;
    Engine::RandomStream _random;
    std::array<Finger, 3> _fingers;
};

}  // namespace Playtest
