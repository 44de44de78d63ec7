#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"

namespace Utilities {

// Copies how a component is set up. It serves the components that keep all of that in a public `settings` record.
struct ComponentCopier {
    template <class T>
    static T& AddComponent(Engine::Object& target, const T& toAdd) {
        T& added = target.Add<T>();
        GetCopyOf(added, toAdd);
        return added;
    }

    // Gives `comp`, or nothing if the two are not of exactly the same class.
    template <class T>
    static T* GetCopyOf(T& comp, const T& other) {
        if (typeid(comp) != typeid(other)) return nullptr;
        comp.settings = other.settings;
        return &comp;
    }
};

}  // namespace Utilities
