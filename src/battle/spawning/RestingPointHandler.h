#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePositioner.h"

namespace Soldiers::Spawner {

struct RestingPoint {
    Engine::Ref<Engine::SplinePositioner> restingPoint;
    float restTime = 0;  // seconds of game time
    float location = 0;  // fraction of the lane
};

// Places a lane's resting and unloading points along its spline, and hides any markers below it during play.
class RestingPointHandler : public Engine::Component {
public:
    Engine::Material transparentGround{.color = Engine::kClear};
    std::vector<RestingPoint> restingPoints;
    Engine::Ref<Engine::SplinePositioner> unloadingPoint;
    float unloadingPointLocation = 0;  // fraction of the lane

private:
    void OnValidate() override;
    void OnStart() override;
};

}  // namespace Soldiers::Spawner
