/*
 * Finds an object's point path and tweens another object along it, with one move at a time for the
 * mover.
 */
#include "core/utilities/SimplePath.h"

#include "core/utilities/CustomLogger.h"
#include "engine/tween/Tween.h"

namespace Utilities::Stage {

using namespace Engine;

PointPath* SimplePath::GetPath() {
    if (!_path) _path = Owner().Get<PointPath>();
    return _path.Get();
}

// GetPath must run first, since it is what fills _path.
std::vector<Vec3> SimplePath::GetPoints() { return GetPath() ? _path->points : std::vector<Vec3>(); }

void SimplePathObjectMover::OnEnable() {
    if (moveOnEnable) Move();
}

void SimplePathObjectMover::Move(Callback onStart, Callback onUpdate, Callback onComplete) {
    // This test comes before Stop, so a call without a path leaves a running move alone and drops
    // the callbacks uncalled.
    if (!simplePath || !simplePath->GetPath()) {
        CustomLogger::LogWarning(*this, "No Path Detected");
        return;
    }
    // Ends the earlier move, or two tweens would set the same object's position.
    Stop();
    Tweens::Path(Owner(), simplePath->GetPointsArray(), simplePath->GetPath()->resolution, setup)
        .OnStart(std::move(onStart))
        .OnUpdate(std::move(onUpdate))
        .OnComplete(std::move(onComplete));
}

void SimplePathObjectMover::Stop() { Tweens::Kill(Owner()); }
void SimplePathObjectMover::Pause() { Tweens::Pause(Owner()); }
void SimplePathObjectMover::Continue() { Tweens::Resume(Owner()); }

}  // namespace Utilities::Stage
