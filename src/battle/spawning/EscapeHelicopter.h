#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Soldiers::Spawner {

// The helicopter that the allies board in an escape mission. It takes off when the last of them is in.
class EscapeHelicopter : public Engine::Component {
public:
    Engine::Ref<Engine::Object> entryPoint;  // where an ally jumps to
    Engine::Ref<Engine::Object> midPoint;    // where it then steps inside
    float upPositionY = 5;                   // metres of climb
    Utilities::Tween::TweenSetup goUp;
    float flyPositionX = 50;  // metres of flight, along its parent's x
    Utilities::Tween::TweenSetup flyAway;

    void FlyAway();

private:
    void OnEnable() override;
};

}  // namespace Soldiers::Spawner
