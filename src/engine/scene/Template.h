#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

// Fills an empty object with components and children. Nothing in it is live until the whole is assembled.
using Builder = std::function<void(Object&)>;

// A recipe for an object, from which Instantiate makes copies. Cheap to copy; equal to its own copies; may be empty.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const;
    void Build(Object& root) const;

    // A copy that never comes alive, for reading what the recipe gives: `Prototype().Get<Unit>()->stats`.
    const Object& Prototype() const;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> _recipe;
};

// The templates that assets and other templates refer to by name.
class Templates {
public:
    static Template Register(std::string name, Builder build);
    static Template Find(std::string_view name);  // empty if there is none
    static Template Get(std::string_view name);   // the same, but a missing one is a logged error
    static std::vector<Template> All();           // by name
};

// Each assembles a copy, lets `adjust` change it, and then brings it to life. Without a parent the copy goes to
// World::SpawnRoot(). An empty template is a logged error and gives an empty object.
Object& Instantiate(const Template& source, Object* parent = nullptr, const Builder& adjust = {});
Object& Instantiate(const Template& source, Vec3 position, Quat rotation = {}, Object* parent = nullptr,
                    const Builder& adjust = {});

// Builds a one-off object whole before any of it comes alive.
Object& Assemble(std::string name, const Builder& build, Object* parent = nullptr);

}  // namespace Engine
