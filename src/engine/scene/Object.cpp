/*
 * Keeps the tree of objects and passes changes in activity on to Lifecycle. A parent owns its
 * children through plain pointers: the constructor links an object into its parent's list, and the
 * destructor frees whatever is still in its own. SetActive and SetParent change only flags and
 * links here, then call Reconcile to run the steps that follow.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

int liveObjects = 0;
std::int64_t createdObjects = 0;

}  // namespace

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), _parent(parent) {
    ++liveObjects;
    ++createdObjects;
    if (!parent) return;
    parent->_children.push_back(this);
    _activeInHierarchy = parent->_activeInHierarchy;
}

Object::~Object() {
    // A child does not unlink itself from its parent, which would change the list during this
    // walk. Whoever deletes a single object must therefore unlink it first.
    for (const Object* child : _children) delete child;
    --liveObjects;
}

int Object::LiveCount() { return liveObjects; }
std::int64_t Object::CreatedCount() { return createdObjects; }

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Facility<Lifecycle>().Reconcile(*this);
}

void Object::Destroy() { Facility<Lifecycle>().DestroyLater(*this); }

void Object::Persist() { SetParent(&World::PersistentRoot()); }

Object& Object::Root() { return Parent() ? _parent->Root() : *this; }

Object& Object::SceneRoot() const { return _parent ? _parent->SceneRoot() : const_cast<Object&>(*this); }

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &SceneRoot();
    if (parent == _parent) return;
    // A scene root cannot be moved, and a loop of parents would make the recursive walks up the
    // tree endless.
    if (!_parent || parent->IsWithin(*this)) {
        Log::Error(Format("Cannot put \"{0}\" below \"{1}\"", name, parent->name));
        return;
    }

    // A copy, since the cached pose is recomputed under the new parent. Reading it also clears the
    // stale flag, without which MarkMoved below would return at once.
    const Pose before = WorldPose();
    _parent->_children.Remove(this);
    _parent = parent;
    _parent->_children.push_back(this);
    MarkMoved();

    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        const Vec3 parentScale = _parent->WorldScale();
        // World scale 2 below a parent of scale 4 becomes local scale 0.5. If the parent is flat
        // along an axis, the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(before.scale / parentScale);
    }
    Facility<Lifecycle>().Reconcile(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = *new Object(std::move(childName), this);
    child._local.position = localPosition;
    return child;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.Remove(this);
    // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : _children) {
        if (child->name == childName) return child;
        if (Object* match = child->FindChild(childName)) return match;
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    if (_activeInHierarchy) Facility<Lifecycle>().Introduce(added);
    return added;
}

}  // namespace Engine
