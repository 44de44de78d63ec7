#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// Takes objects and components through their lives. Only the engine calls it.
class Lifecycle {
public:
    // --- Assembly: a held object, and all below it, stays inactive until it is released.
    static std::unique_ptr<Object> MakeHeldRoot(std::string name);
    static Object& AddHeldChild(Object& parent, std::string name);
    static void Validate(Object& object);
    void Release(Object& object);
    void Introduce(Component& component);

    // Runs whichever creation, enable and disable steps the present flags call for.
    void Reconcile(Object& object);
    void Reconcile(Component& component);

    // --- Destruction
    void DestroyLater(Object& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();

    // Runs the disable and destroy steps of all that is in the object, but frees nothing.
    void End(Object& object);

    // --- The frame
    void StartPending();
    void Update();
    void LateUpdate();

    static void DrawGizmos(Object& object, const Object* selected);

private:
    using Components = std::vector<Component*>;

    static void SpreadActivity(Object& object, Components& changed);
    static void Create(Component& component);
    void End(Component& component);
    void Enlist(Component& component);
    static void StepAll(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted,
                        bool Component::*listed);

    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
