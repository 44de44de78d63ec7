/*
 * Keeps scene builders and the roots of loaded scenes in one shared state, and turns load and
 * unload requests into queued operations. LoadScene and UnloadScene only append to that queue;
 * AdvanceOperations later passes each operation whose activation is allowed to Finish, which ends
 * a scene or builds one and announces it. The order of the scene list carries meaning: its front
 * is the active scene, and its second entry, if there is one, receives spawned objects.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

struct RegisteredScene {
    Builder build;
    std::string kind;
};

struct WorldState {
    // The members below are initialised before this body runs, so the persistent root already
    // exists here. The prototype root is left held.
    WorldState() { Facility<Lifecycle>().Release(*persistent); }

    // The transparent comparator lets a string_view be looked up without building a std::string
    // for it.
    std::map<std::string, RegisteredScene, std::less<>> registered;
    Builder standIn;
    std::unique_ptr<Object> persistent = Lifecycle::MakeHeldRoot("");
    std::unique_ptr<Object> prototypes = Lifecycle::MakeHeldRoot("");
    std::vector<std::unique_ptr<Object>> scenes;  // each root bears its scene's name
    std::vector<std::shared_ptr<SceneOperation>> operations;
    Event<const std::string&> sceneLoaded;
};

WorldState& TheWorld() { return Facility<WorldState>(); }

Object* FindScene(std::string_view name) {
    for (const auto& root : TheWorld().scenes) {
        if (root->name == name) return root.get();
    }
    return nullptr;
}

// The objects end while their root is still listed and owned; erasing the entry then destroys the
// root, so the reference is dead on return. Matching by address spares another scene loaded under
// the same name.
void EndScene(Object& root) {
    Facility<Lifecycle>().End(root);
    std::erase_if(TheWorld().scenes, [&](const auto& scene) { return scene.get() == &root; });
}

void EndAllScenes() {
    while (!TheWorld().scenes.empty()) EndScene(*TheWorld().scenes.back());
}

// Goes depth first, testing a child before its descendants; an inactive child hides its whole
// subtree. The parent itself is not compared, so a root's own name is no match.
Object* FindActiveBelow(const Object& parent, std::string_view name) {
    for (Object* child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        if (Object* match = child->name == name ? child : FindActiveBelow(*child, name)) return match;
    }
    return nullptr;
}

}  // namespace

void World::RegisterScene(std::string name, std::string_view kind, Builder build) {
    TheWorld().registered[std::move(name)] = {std::move(build), std::string(kind)};
}

void World::RegisterStandIn(Builder build) { TheWorld().standIn = std::move(build); }

bool World::HasScene(std::string_view name) { return TheWorld().registered.contains(name); }

std::vector<std::string> World::RegisteredScenes() {
    std::vector<std::string> names;
    for (const auto& [name, scene] : TheWorld().registered) names.push_back(name);
    return names;
}

std::string_view World::KindOf(std::string_view name) {
    const auto scene = TheWorld().registered.find(name);
    // The view points into the table's own string, so registering that scene again may invalidate
    // it.
    return scene != TheWorld().registered.end() ? std::string_view(scene->second.kind) : std::string_view();
}

std::shared_ptr<SceneOperation> World::LoadScene(std::string name, LoadMode mode) {
    if (!HasScene(name) && !TheWorld().standIn) Log::Error(Format("There is no scene \"{0}\"", name));
    // The caller shares ownership with the queue, and can still read the progress after the queue
    // has dropped the operation.
    auto operation = TheWorld().operations.emplace_back(std::make_shared<SceneOperation>());
    operation->_scene = std::move(name);
    operation->_mode = mode;
    return operation;
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string name) {
    auto operation = TheWorld().operations.emplace_back(std::make_shared<SceneOperation>());
    operation->_scene = std::move(name);
    operation->_unloads = true;
    return operation;
}

bool World::IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }

std::vector<std::string> World::LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& root : TheWorld().scenes) names.push_back(root->name);
    return names;
}

std::string World::ActiveScene() { return TheWorld().scenes.empty() ? "" : TheWorld().scenes.front()->name; }

Event<const std::string&>& World::SceneLoaded() { return TheWorld().sceneLoaded; }

Object& World::SpawnRoot() {
    const auto& scenes = TheWorld().scenes;
    // With A, B and C loaded in that order this picks B; with A alone, A.
    return scenes.empty() ? PersistentRoot() : *scenes[scenes.size() > 1 ? 1 : 0];
}

Object& World::PersistentRoot() { return *TheWorld().persistent; }
Object& World::PrototypeRoot() { return *TheWorld().prototypes; }

std::vector<Object*> World::Roots() {
    std::vector<Object*> roots{&PersistentRoot()};
    for (const auto& root : TheWorld().scenes) roots.push_back(root.get());
    std::erase_if(roots, [](const Object* root) { return !root->ActiveInHierarchy(); });
    return roots;
}

Object* World::FindObject(std::string_view name) {
    for (const Object* root : Roots()) {
        if (Object* match = FindActiveBelow(*root, name)) return match;
    }
    return nullptr;
}

void World::DrawGizmos(const Object* selected) {
    for (Object* root : Roots()) Lifecycle::DrawGizmos(*root, selected);
}

void World::AdvanceOperations() {
    auto& operations = TheWorld().operations;
    // Walks a copy, because builders and listeners run by Finish may queue more operations and so
    // reallocate the vector. Those newcomers wait for the next call.
    for (const auto& operation : std::vector(operations)) {
        if (operation->_mayActivate) {
            Finish(*operation);
            // Set even when Finish had nothing to do, so that unloading an absent scene still
            // completes and leaves the queue.
            operation->_progress = 1;
        } else {
            operation->_progress = SceneOperation::kReadyProgress;
        }
    }
    std::erase_if(operations, [](const auto& operation) { return operation->IsDone(); });
}

void World::Finish(const SceneOperation& operation) {
    WorldState& world = TheWorld();
    if (operation._unloads) {
        // FindScene gives the oldest match, so with two scenes of one name a single unload ends
        // the older.
        if (Object* root = FindScene(operation._scene)) EndScene(*root);
        return;
    }

    const auto scene = world.registered.find(operation._scene);
    const Builder& build = scene != world.registered.end() ? scene->second.build : world.standIn;
    // Leaving before any scene is ended means that a load with nothing to build keeps the current
    // scenes, even in Single mode.
    if (!build) return;
    if (operation._mode == LoadMode::Single) EndAllScenes();

    // The reference is to the object, not to its slot in the vector, so it outlives growth of the
    // list. As the root is listed before it is built, IsLoaded is already true inside the builder.
    Object& root = *world.scenes.emplace_back(Lifecycle::MakeHeldRoot(operation._scene));
    build(root);
    Facility<Lifecycle>().Release(root);
    world.sceneLoaded.Raise(operation._scene);
}

void World::Clear() {
    WorldState& world = TheWorld();
    // Scenes end first, while the persistent root and its objects are still there for their
    // teardown to reach.
    EndAllScenes();
    Facility<Lifecycle>().End(*world.persistent);

    // The roots stay, for the sake of any facility that looks at the world as it ends.
    world.persistent = Lifecycle::MakeHeldRoot("");
    world.prototypes = Lifecycle::MakeHeldRoot("");
}

}  // namespace Engine
