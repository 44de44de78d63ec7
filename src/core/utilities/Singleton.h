#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Utilities {

// The base of the managers that last for the whole run. The first instance wins and later ones destroy themselves.
// An override of OnCreate or OnStart does its own work first and calls the base last.
template <class T>
class Singleton : public Engine::Component {
public:
    // Finds or creates the manager. Gives nothing only after DisableThisSingleton.
    static T* Instance() {
        if (Engine::Facility<State>().applicationIsQuittint) return nullptr;
        if (!_instance) _instance = Engine::World::Find<T>();
        // Not in a scene, which may be under assembly and would hold the manager's creation step back.
        if (!_instance)
            _instance = Engine::World::PersistentRoot().AddChild(Engine::SimpleTypeName(typeid(T))).template Add<T>();
        return _instance.Get();
    }

    void DisableThisSingleton() { Engine::Facility<State>().applicationIsQuittint = true; }

protected:
    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance.Get() != this) {
            Owner().SetActive(false);  // or it would start, and answer events, until the end of the frame
            Owner().Destroy();
        }
        Owner().Persist();
    }

    void OnStart() override {}

private:
    struct State {
        bool applicationIsQuittint = false;
    };

    static inline Engine::Ref<T> _instance;
};

}  // namespace Utilities
