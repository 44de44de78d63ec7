#pragma once

#include <vector>

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"
#include "engine/spline/PointPath.h"

namespace Utilities::Stage {

// Reads the point path on its own object.
class SimplePath : public Engine::Component {
public:
    Engine::PointPath* GetPath();

    // In world space; none if the object has no path.
    std::vector<Engine::Vec3> GetPoints();
    std::vector<Engine::Vec3> GetPointsArray() { return GetPoints(); }

private:
    Engine::Ref<Engine::PointPath> _path;
};

// Moves its object from where it stands along a curve through a path's points.
class SimplePathObjectMover : public Engine::Component {
public:
    Engine::Ref<SimplePath> simplePath;
    bool moveOnEnable = true;
    Tween::TweenSetup setup;

    void Move(Engine::Callback onStart = {}, Engine::Callback onUpdate = {}, Engine::Callback onComplete = {});
    void Stop();
    void Pause();
    void Continue();

    // The same, in a form that a developer's button can be bound to.
    void DebugMove() { Move(); }
    void DebugStop() { Stop(); }
    void DebugPause() { Pause(); }
    void DebugContinue() { Continue(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

// Marks a stage's platform. It has no behaviour.
class PlatformCreator : public Engine::Component {};

}  // namespace Utilities::Stage
