#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

// Gives an object a sound: when it comes alive, or on any event bound to Play. A loop, such as an engine's, lasts
// until Stop or until the emitter is disabled, and all emitters of one loop share a voice.
class SoundEmitter : public Component {
public:
    std::string group;
    bool playOnEnable = false;

    explicit SoundEmitter(std::string soundGroup = {}, bool playsOnEnable = false)
        : group(std::move(soundGroup)), playOnEnable(playsOnEnable) {}

    void Play();
    void Stop();  // ends this emitter's part in a loop

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool _holdsLoop = false;
};

}  // namespace Engine
