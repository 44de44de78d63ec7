#pragma once

#include "engine/scene/Component.h"

namespace Utilities::Helpers {

// Turns its object about one of its own axes, from the first frame until it is stopped.
class Spinner : public Engine::Component {
public:
    enum class Axis { X, Y, Z };

    float spinDuration = 1;  // seconds of game time for a full turn
    Axis axis = Axis::Y;

    void StartSpin();
    void StopSpin();

private:
    void OnStart() override { StartSpin(); }
};

}  // namespace Utilities::Helpers
