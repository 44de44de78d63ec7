/*
 * Stores the local pose as the source of truth and works out the world pose only when it is read.
 * Setters write the local pose and mark the subtree stale; the world-space setters first convert
 * into the parent's space. A read refreshes the stale ancestors before the object itself.
 */
#include "engine/base/Prefetch.h"
#include "engine/scene/Object.h"

namespace Engine {

void Object::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    // At the top level the position is stored as it is, which relies on the scene root having an
    // identity pose.
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
    const Pose& world = WorldPose();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    const Pose& world = WorldPose();
    Vec3 point = glm::conjugate(world.rotation) * (worldPoint - world.position);
    // An offset of 6 at scale 3 gives 2; on an axis of scale 0 the result is 0 instead of a
    // division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = world.scale[axis] != 0 ? point[axis] / world.scale[axis] : 0;
    return point;
}

void Object::RefreshWorldPose() const {
    if (_parent) {
        // Refreshing the parent first means that no fresh object has a stale ancestor, which is
        // what lets MarkMoved stop at a stale one.
        const Pose& parent = _parent->WorldPose();
        _world.position = parent.position + parent.rotation * (parent.scale * _local.position);
        _world.rotation = parent.rotation * _local.rotation;
        _world.scale = parent.scale * _local.scale;
    } else {
        _world = _local;
    }
    _worldIsStale = false;
    ++_poseVersion;
}

void Object::Watch(MoveWatcher& watcher) {
    watcher._nextWatcher = _firstWatcher;
    _firstWatcher = &watcher;
}

void Object::Unwatch(MoveWatcher& watcher) {
    MoveWatcher** link = &_firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->_nextWatcher;
    if (*link) *link = watcher._nextWatcher;
}

// Whatever is below a stale object is stale too, so repeated moves within a frame cost nothing more.
void Object::MarkMoved() {
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (const Object* child : _children) Prefetch(&child->_worldIsStale, 1);
    // The next link is read after the call, so a watcher must not be freed inside its own OnMoved.
    for (MoveWatcher* watcher = _firstWatcher; watcher; watcher = watcher->_nextWatcher) watcher->OnMoved();
    for (Object* child : _children) child->MarkMoved();
}

}  // namespace Engine
