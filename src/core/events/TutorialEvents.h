#pragma once

#include "engine/base/Event.h"

namespace Events {

// Steps of the tutorial. Its panels raise these directly.
struct TutorialEvents {
    TutorialEvents() = delete;

    static inline Engine::Event<> OnIntroduceWeapons;
    static inline Engine::Event<> OnIntroduceMachineGun;
    static inline Engine::Event<> OnIntroduceMissile;
    static inline Engine::Event<> OnIntroduceCameraMovement;
    static inline Engine::Event<> OnIntroduceZoom;
    static inline Engine::Event<> OnIntroduceTargetLock;
    static inline Engine::Event<> OnCompleteTargetLock;
};

}  // namespace Events
