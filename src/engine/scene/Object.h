#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/QuickCast.h"
#include "engine/base/SmallVector.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;

// What stays as it is when an object changes parent.
enum class Keep { WorldPose, LocalPose };

// Hears that an object's world pose has changed. It hears of no further move until the pose has been read again.
class MoveWatcher {
protected:
    ~MoveWatcher() = default;

private:
    friend class Object;

    virtual void OnMoved() = 0;

    MoveWatcher* _nextWatcher = nullptr;
};

// A place in a scene's hierarchy that carries components. Objects are made by AddChild, Instantiate and
// World::CreateObject, and are owned by their parent.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    Layer layer{};

    ~Object();

    bool HasTag(std::string_view other) const { return tag == other; }

    // --- Life

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Takes effect, with all that is below, at the end of the frame.
    void Destroy();

    // Moves the object out of its scene, so that no scene load or unload ends it.
    void Persist();

    // The name of the scene that it belongs to; empty if it persists.
    const std::string& SceneName() const { return SceneRoot().name; }

    // --- Hierarchy

    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }  // none at a scene's top level
    Object& Root();                                                                     // the topmost ancestor
    Object& SceneRoot() const;  // what the top-level objects of its scene hang from

    // With no parent the object goes to the top level of its scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const Object& ancestor) const;  // true of the object itself, too

    Object& AddChild(std::string childName, Vec3 localPosition = kZero);
    std::span<Object* const> Children() const { return {_children.begin(), _children.size()}; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The first object of that name anywhere below, active or not.
    Object* FindChild(std::string_view childName) const;

    // --- Components

    // On a live object the component is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T is a component class or an interface. The searches include this object itself; those in children go depth
    // first and skip inactive children unless told otherwise.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = QuickCast<T>(*component)) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParent() const {
        if (T* match = Get<T>()) return match;
        return _parent ? _parent->GetInParent<T>() : nullptr;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : _children) {
            if (!includeInactive && !child->_activeSelf) continue;
            if (T* match = child->GetInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectBelow(matches, includeInactive);
        return matches;
    }

    // --- Transform

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return WorldPose().scale; }  // the product of the scales; nothing is ever sheared
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    // Turns z towards the point; does nothing if the object stands on it.
    void LookAt(Vec3 point, Vec3 up = kUp);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Mat4 LocalToWorld() const { return Compose(Position(), Rotation(), WorldScale()); }

    // Changes whenever the world pose may have: lets a facility skip what has not moved.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return _poseVersion;
    }

    // For a facility that cannot afford to poll. The watcher must leave before it ends.
    void Watch(MoveWatcher& watcher);
    void Unwatch(MoveWatcher& watcher);

    // Objects that exist, for leak checks; and all that were ever made, to prove that a pool is warm.
    static int LiveCount();
    static std::int64_t CreatedCount();

private:
    friend class Lifecycle;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
    };

    Object(std::string objectName, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (auto* match = QuickCast<T>(*component)) matches.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& matches, bool includeInactive) const {
        Collect(matches);
        for (const Object* child : _children) {
            if (includeInactive || child->_activeSelf) child->CollectBelow(matches, includeInactive);
        }
    }

    const Pose& WorldPose() const {
        if (_worldIsStale) RefreshWorldPose();
        return _world;
    }
    void RefreshWorldPose() const;
    void MarkMoved();

    // What a move touches lies together, since every frame moves thousands of objects.
    Object* _parent;
    SmallVector<Object*, 4> _children;  // owned; plain pointers, so that callers can walk them as they are
    MoveWatcher* _firstWatcher = nullptr;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _worldIsStale = true;
    mutable Pose _world;
    Pose _local;

    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;  // kept inactive by the engine: being assembled or being destroyed
};

}  // namespace Engine
