/*
 * Queues haptic pulses and plays them on the first device that opens and supports rumble. Play
 * only adds to the queue; Step counts the delays down, starts what is due and removes it.
 */
#include "platform/Rumble.h"

#include <SDL.h>

namespace Platform {

struct Rumble::Motor {
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device;
};

Rumble::Rumble() {
    const int devices = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
    for (int index = 0; index < devices && !_motor; ++index) {
        Motor motor{{SDL_HapticOpen(index), &SDL_HapticClose}};
        if (motor.device && SDL_HapticRumbleInit(motor.device.get()) == 0)
            _motor = std::make_unique<Motor>(std::move(motor));
    }
}

Rumble::~Rumble() {
    // The device has to be closed before its subsystem shuts down.
    _motor.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Step(float seconds) {
    for (Engine::HapticPulse& pulse : _waiting) {
        pulse.delay -= seconds;
        // Without a motor, due pulses are still removed below, so the queue does not pile up.
        if (pulse.delay > 0 || !_motor) continue;
        SDL_HapticRumblePlay(_motor->device.get(), pulse.intensity, static_cast<Uint32>(pulse.duration * 1000));
    }
    std::erase_if(_waiting, [](const Engine::HapticPulse& pulse) { return pulse.delay <= 0; });
}

}  // namespace Platform
