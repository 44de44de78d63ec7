/*
 * Turns recipes into objects and keeps the named ones in a registry. Both forms of Instantiate end
 * in Assemble, which adds a held child, fills it and only then releases it, so that no component
 * comes alive in a half-built object. Copies of a Template share one recipe, and with it one
 * prototype.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct TemplateRegistry {
    std::map<std::string, Template, std::less<>> byName;
};

}  // namespace

struct Template::Recipe {
    std::string name;
    Builder build;
    // Mutable because the recipe is shared as const, yet the prototype is built only on first
    // demand.
    mutable Ref<Object> prototype;
};

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build), {}})) {}

const std::string& Template::Name() const {
    static const std::string kNoName;
    return _recipe ? _recipe->name : kNoName;
}

void Template::Build(Object& root) const {
    if (_recipe) {
        _recipe->build(root);
    } else {
        Log::Error("Cannot make an object from an empty template");
    }
}

const Object& Template::Prototype() const {
    // Stands in for an empty template, so that a caller gets a blank object to read from instead
    // of a null reference.
    static const Template kBlank("", [](Object&) {});
    if (!_recipe) return kBlank.Prototype();
    // The Ref reads as empty again once the prototype has been destroyed, and the next call then
    // builds a new one.
    if (!_recipe->prototype) {
        _recipe->prototype = Instantiate(*this, &World::PrototypeRoot());
        Lifecycle::Validate(*_recipe->prototype);
    }
    return *_recipe->prototype;
}

Template Templates::Register(std::string name, Builder build) {
    // The lookup adds an empty entry for a new name, so a filled one means a duplicate. The later
    // registration still wins, while copies of the earlier template keep their own recipe.
    Template& entry = Facility<TemplateRegistry>().byName[name];
    if (entry) Log::Error(Format("The template \"{0}\" is registered twice", name));
    return entry = Template(std::move(name), std::move(build));
}

Template Templates::Find(std::string_view name) {
    const auto& byName = Facility<TemplateRegistry>().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : Template();
}

Template Templates::Get(std::string_view name) {
    Template found = Find(name);
    if (!found) Log::Error(Format("There is no template \"{0}\"", name));
    return found;
}

std::vector<Template> Templates::All() {
    std::vector<Template> all;
    for (const auto& [name, entry] : Facility<TemplateRegistry>().byName) all.push_back(entry);
    return all;
}

Object& Assemble(std::string name, const Builder& build, Object* parent) {
    Object& object = Lifecycle::AddHeldChild(parent ? *parent : World::SpawnRoot(), std::move(name));
    build(object);
    Facility<Lifecycle>().Release(object);
    return object;
}

Object& Instantiate(const Template& source, Object* parent, const Builder& adjust) {
    const auto build = [&](Object& copy) {
        source.Build(copy);
        if (adjust) adjust(copy);
    };
    return Assemble(source.Name(), build, parent);
}

Object& Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent, const Builder& adjust) {
    return Instantiate(source, parent, [&](Object& copy) {
        // The pose is set in world space, after the recipe has run and before adjust, which may
        // therefore still change it.
        copy.SetPosition(position);
        copy.SetRotation(rotation);
        if (adjust) adjust(copy);
    });
}

}  // namespace Engine
