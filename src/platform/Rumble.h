#pragma once

#include <memory>
#include <vector>

#include "engine/haptics/Haptics.h"

namespace Platform {

// Plays haptic pulses on the first device with a motor, a phone's or a game pad's, and does nothing without one.
// Such a motor has only a strength, so sharpness is lost.
class Rumble final : public Engine::HapticDevice {
public:
    Rumble();
    ~Rumble() override;

    void Play(const Engine::HapticPulse& pulse) override { _waiting.push_back(pulse); }

    // Starts the pulses whose delay has passed.
    void Step(float seconds);

private:
    struct Motor;

    std::unique_ptr<Motor> _motor;
    std::vector<Engine::HapticPulse> _waiting;
};

}  // namespace Platform
