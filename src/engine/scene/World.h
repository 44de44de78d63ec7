#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Template.h"

namespace Engine {

enum class LoadMode {
    Single,  // unloads every other scene
    Additive,
};

// A scene load or unload. It never finishes inside the call that starts it, and goes on while the game is paused.
class SceneOperation {
public:
    static constexpr float kReadyProgress = 0.9f;  // where a load rests while its activation is held back

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }
    void AllowActivation(bool allow) { _mayActivate = allow; }

private:
    friend class World;

    std::string _scene;
    bool _unloads = false;
    LoadMode _mode = LoadMode::Additive;
    float _progress = 0;
    bool _mayActivate = true;
};

// The loaded scenes and all that is in them.
class World {
public:
    // --- Scenes. A scene's builder is handed the root that its top-level objects hang from. Its kind is a label of the
    // game's own, such as what a list of scenes may name; the engine only keeps it.
    static void RegisterScene(std::string name, Builder build) { RegisterScene(std::move(name), {}, std::move(build)); }
    static void RegisterScene(std::string name, std::string_view kind, Builder build);
    static bool HasScene(std::string_view name);
    static std::vector<std::string> RegisteredScenes();
    static std::string_view KindOf(std::string_view name);  // empty for a scene without one, and for an unknown name

    // Builds, under the name that was asked for, a scene that has no builder of its own. Without one, such a scene is
    // never loaded.
    static void RegisterStandIn(Builder build);

    // An unknown scene is built by the stand-in, which is left to tell why; without one, it is a logged error and the
    // operation ends having done nothing.
    static std::shared_ptr<SceneOperation> LoadScene(std::string name, LoadMode mode);
    static std::shared_ptr<SceneOperation> UnloadScene(std::string name);

    static bool IsLoaded(std::string_view name);
    static std::vector<std::string> LoadedScenes();  // oldest first
    static std::string ActiveScene();                // the oldest of them

    static Event<const std::string&>& SceneLoaded();  // after the scene's enable steps

    // --- Objects

    // Where objects with no parent go: the oldest scene added to the active one, so that what a level spawns ends
    // with the level; failing that, the active scene.
    static Object& SpawnRoot();
    static Object& PersistentRoot();
    static Object& PrototypeRoot();  // never active
    static Object& CreateObject(std::string name) { return SpawnRoot().AddChild(std::move(name)); }

    // The persistent root, then those of the loaded scenes.
    static std::vector<Object*> Roots();

    // Searches walk every active object: not for use in each frame.
    static Object* FindObject(std::string_view name);

    template <class T>
    static T* Find() {
        for (const Object* root : Roots()) {
            if (T* match = root->GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> matches;
        for (const Object* root : Roots()) {
            for (T* match : root->GetAllInChildren<T>(includeInactive)) matches.push_back(match);
        }
        return matches;
    }

    // Has every active component draw its gizmos; those within `selected` are told so.
    static void DrawGizmos(const Object* selected);

private:
    friend class Runtime;

    static void AdvanceOperations();
    static void Finish(const SceneOperation& operation);
    static void Clear();
};

}  // namespace Engine
