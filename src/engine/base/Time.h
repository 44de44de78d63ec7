#pragma once

#include <cstdint>

#include "engine/base/Facility.h"

namespace Engine {

enum class Clock {
    Game,  // real time x the time scale: stands still while paused
    Real,
};

// A length of time together with the clock that measures it.
struct Duration {
    float seconds = 0;
    Clock clock = Clock::Game;
};

constexpr Duration Seconds(float seconds) { return {seconds, Clock::Game}; }
constexpr Duration RealSeconds(float seconds) { return {seconds, Clock::Real}; }

// The two clocks. Both advance only by the step handed to the frame, never by the wall clock.
class Time {
public:
    static constexpr float kMaxStep = 0.1f;  // seconds; a longer frame slows the game instead of skipping it

    // Seconds that this frame covers.
    static float Delta(Clock clock = Clock::Game) { return Read(clock).delta; }
    static float RealDelta() { return Delta(Clock::Real); }

    // Seconds since the run began.
    static double Now(Clock clock = Clock::Game) { return Read(clock).now; }
    static std::int64_t Frame() { return Facility<Time>()._frame; }

    // A new scale counts from the next frame.
    static float Scale() { return Facility<Time>()._scale; }
    static void SetScale(float scale) { Facility<Time>()._scale = scale > 0 ? scale : 0; }

private:
    friend class Runtime;

    struct Reading {
        double now = 0;
        float delta = 0;
    };

    static const Reading& Read(Clock clock) {
        const Time& time = Facility<Time>();
        return clock == Clock::Game ? time._game : time._real;
    }

    static void Advance(float step);

    Reading _game;
    Reading _real;
    float _scale = 1;
    std::int64_t _frame = 0;
};

// The moment at which a duration that starts now will have run out.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(Duration wait) : _due(Time::Now(wait.clock) + wait.seconds), _clock(wait.clock) {}

    double SecondsOverdue() const { return Time::Now(_clock) - _due; }
    bool HasPassed() const { return SecondsOverdue() >= -kRoundingSlack; }

private:
    // Sixty steps of 1/60 must make a second, although their sum in floats falls just short.
    static constexpr double kRoundingSlack = 1e-5;

    double _due = 0;
    Clock _clock = Clock::Game;
};

}  // namespace Engine
