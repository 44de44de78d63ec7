#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A tween that content authors and code only switches, such as a spinning circle or a pulsing pointer.
class TweenAnimation : public Component {
public:
    std::function<Tween(Object&)> make;  // starts the tween on this component's object
    bool autoPlay = false;               // plays from the first frame

    // Starts the tween, or lets a paused one go on.
    void Play() {
        if (!_tween.IsActive() && make) _tween = make(Owner()).OwnedBy(*this);
        _tween.Resume();
    }
    void Pause() { _tween.Pause(); }
    void Kill() { _tween.Kill(); }

private:
    void OnStart() override {
        if (autoPlay) Play();
    }

    Tween _tween;
};

}  // namespace Engine
