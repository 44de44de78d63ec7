#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// Breakable scenery. A Structure is pre-cut into Fragments by its Shatter, stands until Blasts have worn it down, and
// then falls apart in a cloud of Debris.
namespace Engine {

// One pre-cut piece, beside a collider and a kinematic rigid body. It is scenery until it is set loose; then it falls,
// lies for a while, sinks away and is destroyed.
class Fragment : public Component {
public:
    float lifetime = 6;  // seconds of game time that it lies about, give or take a quarter
    Ref<Object> look;    // shown once it is loose, if an intact model stood in for it until then

    void Activate();

private:
    Routine Decay();

    bool _loose = false;
};

// Cuts its object into fragments, and swaps the intact model for them.
class Shatter : public Component {
public:
    struct Settings {
        float density = 1;   // kilograms for each cubic metre
        float gap = 0.04f;   // metres left between neighbours, so that they do not start jammed
        float lifetime = 6;  // of each fragment
    } settings;

    Ref<Object> intact;
    Ref<Object> remains;  // shown after the collapse

    // Adds a box-shaped fragment, on this object's layer. The caller puts its model on the fragment's `look`.
    Fragment& Cut(std::string name, Vec3 localPosition, Vec3 size);

    void Split();
};

// Leaves a copy of an effect where its object collapses.
class Debris : public Component {
public:
    struct Settings {
        Template effect;
    } settings;

    void Emit();
};

// Holds the fragments below it together.
class Structure : public Component {
public:
    struct Settings {
        float strength = 1;  // the blast damage that brings it down
    } settings;

    bool HasCollapsed() const { return _collapsed; }
    void Damage(float amount);

private:
    float _damage = 0;
    bool _collapsed = false;
};

// An explosion as scenery feels it: damages each structure in reach once, and throws the loose fragments.
class Blast : public Component {
public:
    float radius = 4;  // metres
    float damage = 1;
    float speed = 13;  // metres a second given to a fragment at the centre, whatever it weighs

    void Explode();
};

// Limits the loose fragments: beyond the limit, the oldest go. A scene without one has the default limit.
class DestructionManager : public Component {
public:
    static constexpr int kDefaultLimit = 1000;

    int maxFragmentAmount = kDefaultLimit;

    static int LooseFragmentCount();

private:
    void OnEnable() override;
};

}  // namespace Engine
