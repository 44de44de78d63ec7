#include "engine/scene/Lifecycle.h"

#include <utility>

#include "engine/base/Prefetch.h"

// Any step of a component may add, move, activate or doom others. Hence the loops over snapshots and by index, and
// the state checked afresh before each call. Plain pointers are safe meanwhile, since nothing is freed mid-frame.
namespace Engine {

std::unique_ptr<Object> Lifecycle::MakeHeldRoot(std::string name) {
    std::unique_ptr<Object> root(new Object(std::move(name), nullptr));
    root->_held = true;
    return root;
}

Object& Lifecycle::AddHeldChild(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    child._held = true;
    child._activeInHierarchy = false;
    return child;
}

void Lifecycle::Validate(Object& object) {
    for (Component* component : object.GetAllInChildren<Component>(true)) {
        if (!std::exchange(component->_validated, true)) component->OnValidate();
    }
}

void Lifecycle::Release(Object& object) {
    object._held = false;

    // A copy made inside a larger assembly is validated with the whole, once its builder has had its say.
    bool insideAssembly = false;
    for (const Object* above = object._parent; above; above = above->_parent) insideAssembly |= above->_held;
    if (insideAssembly) return;

    Validate(object);
    Reconcile(object);
}

void Lifecycle::Introduce(Component& component) {
    Create(component);
    Reconcile(component);
}

void Lifecycle::SpreadActivity(Object& object, Components& changed) {
    const bool active = object._activeSelf && !object._held && (!object._parent || object._parent->_activeInHierarchy);
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) changed.push_back(component.get());
    for (Object* child : object._children) SpreadActivity(*child, changed);
}

void Lifecycle::Reconcile(Object& object) {
    Components changed;
    SpreadActivity(object, changed);
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) {
        // An earlier disable step may have activated the object again. This component then never notices, so it must
        // keep its routines.
        if (!component->_owner->_activeInHierarchy) component->StopRoutines();
        Reconcile(*component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component._created || component._ended || !component._owner->_activeInHierarchy) return;
    component._created = true;
    component.OnCreate();
}

void Lifecycle::Reconcile(Component& component) {
    const bool live =
        component._enabled && component._created && !component._ended && component._owner->_activeInHierarchy;
    if (live == component._live) return;
    component._live = live;
    if (live) {
        if (component._started) {
            Enlist(component);
        } else {
            _unstarted.emplace_back(component);
        }
        component.OnEnable();
        // It may have disabled itself and then gone on to listen.
        if (!component._live) component._listeners.clear();
    } else {
        component._listeners.clear();
        component.OnDisable();
    }
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component._ended, true)) return;
    Reconcile(component);
    if (component._created) component.OnDestroy();
    component.StopRoutines();
    component._listeners.clear();
    component._bindings.clear();
}

void Lifecycle::End(Object& object) {
    object._held = true;
    Reconcile(object);
    // A destroy step may move others out of the object, which spares them, or into it, which calls for another round.
    for (bool endedAny = true; std::exchange(endedAny, false);) {
        for (Component* component : object.GetAllInChildren<Component>(true)) {
            if (component->_ended || !component->_owner->IsWithin(object)) continue;
            End(*component);
            endedAny = true;
        }
    }
}

void Lifecycle::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            End(*component);
            std::erase_if(component->_owner->_components, [&](const auto& own) { return component == own.get(); });
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (!object || !object->_parent) continue;  // a scene's root ends only with its scene
            End(*object);
            object->_parent->_children.Remove(object.Get());
            delete object.Get();
        }
    }
}

void Lifecycle::Enlist(Component& component) {
    if (component._updates && !std::exchange(component._inUpdateList, true)) _updating.emplace_back(component);
    if (component._lateUpdates && !std::exchange(component._inLateUpdateList, true)) {
        _lateUpdating.emplace_back(component);
    }
}

void Lifecycle::StartPending() {
    // A first-frame step may enable further components; those start in this pass too.
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            component->OnStart();
            Enlist(*component);
        }
    }
}

void Lifecycle::StepAll(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted,
                        bool Component::*listed) {
    constexpr std::size_t kAhead = 6;
    constexpr std::size_t kUsualSize = 256;  // bytes of a component
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (i + kAhead < count) Prefetch(list[i + kAhead].Get(), kUsualSize);
        Component* component = list[i].Get();
        if (component && component->_live) (component->*step)();
        if (component && !(component->_live && component->*wanted)) {
            component->*listed = false;
            list[i] = nullptr;
        }
    }
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void Lifecycle::Update() { StepAll(_updating, &Component::OnUpdate, &Component::_updates, &Component::_inUpdateList); }

void Lifecycle::LateUpdate() {
    StepAll(_lateUpdating, &Component::OnLateUpdate, &Component::_lateUpdates, &Component::_inLateUpdateList);
}

void Lifecycle::DrawGizmos(Object& object, const Object* selected) {
    for (Component* component : object.GetAllInChildren<Component>()) {
        component->OnDrawGizmos(selected && component->_owner->IsWithin(*selected));
    }
}

}  // namespace Engine
