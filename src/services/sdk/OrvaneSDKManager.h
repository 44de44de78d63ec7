#pragma once

#include "engine/scene/Component.h"

namespace Managers {

// Starts the publisher's kit. The game stays in the start-up scene until that reports ready.
class OrvaneSDKManager : public Engine::Component {
private:
    void OnCreate() override { Init(); }

    void Init();
    void OnHalcyraReadyEvent();
};

}  // namespace Managers
