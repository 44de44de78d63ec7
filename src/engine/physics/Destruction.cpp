/*
 * Breaks structures into loose fragments and clears those away again. A blast damages the
 * structures whose fragments it touches, a structure that has taken enough activates its
 * fragments, and an activated fragment joins a shared list of rubble and starts its decay. The
 * list holds the number of loose fragments to a limit by destroying the oldest. Cutting prepares
 * fragments in advance as still, kinematic bodies, so that a collapse merely has to release them.
 */
#include "engine/physics/Destruction.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

constexpr float kLifetimeSpread = 0.25f;
constexpr float kSinkSeconds = 0.8f;
constexpr float kLightestFragment = 0.3f;  // kilograms; much lighter ones jitter under their neighbours
constexpr float kCrumbleSpeed = 2.5f;      // metres a second at which a collapse starts its fragments outwards
constexpr float kCrumbleSpin = 6;          // radians a second
constexpr float kBlastLift = 5;            // metres
constexpr float kBlastUnevenness = 0.5f;   // so that a wall does not topple as one
constexpr float kBlastThrowReach = 2;      // times the radius that does damage

// The loose fragments, oldest first.
class Rubble {
public:
    Ref<DestructionManager> manager;

    // Drops references to fragments that are already gone before counting, so the front of the
    // list is alive when Add uses it.
    int Count() {
        std::erase_if(_loose, [](const Ref<Fragment>& fragment) { return !fragment; });
        return static_cast<int>(_loose.size());
    }

    void Add(Fragment& fragment) {
        _loose.emplace_back(fragment);
        // With no manager alive the default limit holds, and a negative setting counts as zero.
        const int limit = manager ? std::max(manager->maxFragmentAmount, 0) : DestructionManager::kDefaultLimit;
        while (Count() > limit) {
            _loose.front()->Owner().Destroy();
            _loose.erase(_loose.begin());
        }
    }

private:
    std::vector<Ref<Fragment>> _loose;
};

}  // namespace

void Fragment::Activate() {
    // A fragment can be reached by several blasts or by a collapse. Only the first call releases
    // it, so it is listed once and runs one decay.
    if (std::exchange(_loose, true)) return;
    if (look) look->SetActive(true);
    if (auto* body = Owner().Get<Rigidbody>()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    Facility<Rubble>().Add(*this);
    Run(Decay());
}

Routine Fragment::Decay() {
    // The spread keeps fragments of one collapse from vanishing together: a lifetime of 8 seconds
    // becomes 6 to 10.
    co_await Seconds(lifetime * Random().Range(1 - kLifetimeSpread, 1 + kLifetimeSpread));
    Object& object = Owner();
    float depth = 0;
    if (auto* collider = object.Get<Collider>()) {
        depth = collider->WorldBounds().Size().y / 2;
        collider->SetEnabled(false);
    }
    const Vec3 position = object.Position();
    const Vec3 scale = object.LocalScale();
    // Place and size are worked out from the stored start, so nothing accumulates. Halfway
    // through, the piece has sunk by half the depth and still has 0.75 of its scale.
    for (float sunk = 0; sunk < 1; sunk += Time::Delta() / kSinkSeconds) {
        object.SetPosition(position - kUp * (depth * sunk));
        object.SetLocalScale(scale * (1 - sunk * sunk));
        co_await NextFrame();
    }
    object.Destroy();
}

Fragment& Shatter::Cut(std::string name, Vec3 localPosition, Vec3 size) {
    Object& piece = Owner().AddChild(std::move(name), localPosition);
    piece.layer = Owner().layer;
    // The gap keeps neighbours from touching, but takes at most half of a thin side: 0.03 with a
    // gap of 0.02 stays at 0.015.
    piece.Add<BoxCollider>(glm::max(size - settings.gap, size / 2.0f));

    auto& body = piece.Add<Rigidbody>();
    // Mass follows from the full size, before the gap is taken off. A density of 500 and a size of
    // 0.1 by 0.1 by 0.04 give 0.2, which is raised to 0.3.
    body.mass = std::max(settings.density * size.x * size.y * size.z, kLightestFragment);
    body.hitsOtherBodies = true;
    // Holds the piece in place until Activate hands it to the simulation.
    body.SetKinematic(true);

    auto& fragment = piece.Add<Fragment>();
    fragment.lifetime = settings.lifetime;
    fragment.look = piece.AddChild("Look");
    fragment.look->SetActive(false);
    return fragment;
}

void Shatter::Split() {
    if (intact) intact->SetActive(false);
    if (remains) remains->SetActive(true);
}

void Debris::Emit() {
    if (settings.effect) Instantiate(settings.effect, Owner().Position(), Owner().Rotation(), &Owner());
}

void Structure::Damage(float amount) {
    _damage += amount;
    // The collapsed flag is set only once the strength is reached. With strength 100, hits of 60
    // and 50 collapse it on the second, and later hits return here.
    if (_damage < settings.strength || std::exchange(_collapsed, true)) return;

    if (auto* shatter = Owner().Get<Shatter>()) shatter->Split();
    for (Fragment* fragment : Owner().GetAllInChildren<Fragment>()) {
        fragment->Activate();
        if (auto* body = fragment->Owner().Get<Rigidbody>()) {
            const Vec3 outwards = Normalized(Flat(fragment->Owner().Position() - Owner().Position()));
            // Set after Activate, which has by then made the body non-kinematic.
            body->SetVelocity(outwards * (kCrumbleSpeed * Random().Value()));
            body->SetAngularVelocity(Random().InsideUnitSphere() * kCrumbleSpin);
        }
    }
    if (auto* debris = Owner().Get<Debris>()) debris->Emit();
}

// Works in two passes: the first deals damage and releases fragments, the second throws fragments
// within a wider reach. The second asks for the overlaps anew, after the collapses of the first.
void Blast::Explode() {
    const Vec3 center = Owner().Position();
    std::vector<Structure*> damaged;
    for (const Collider* collider : Physics::OverlapSphere(center, radius)) {
        auto* fragment = collider->Owner().Get<Fragment>();
        if (!fragment) continue;
        auto* structure = fragment->Owner().GetInParent<Structure>();
        if (!structure) {
            fragment->Activate();
        } else if (std::ranges::find(damaged, structure) == damaged.end()) {
            damaged.push_back(structure);
            structure->Damage(damage);
        }
    }

    const float reach = radius * kBlastThrowReach;
    for (const Collider* collider : Physics::OverlapSphere(center, reach)) {
        Rigidbody* body = collider->Owner().Get<Fragment>() ? collider->Body() : nullptr;
        if (!body) continue;
        const float kick = speed * Random().Range(1 - kBlastUnevenness, 1 + kBlastUnevenness);
        // The force grows with the mass, so that light and heavy pieces are thrown alike. With a
        // speed of 10 the kick lies between 5 and 15.
        body->AddExplosionForce(kick * body->mass / Rigidbody::kForceSeconds, center, reach, kBlastLift);
    }
}

int DestructionManager::LooseFragmentCount() { return Facility<Rubble>().Count(); }

// The manager enabled last sets the limit.
void DestructionManager::OnEnable() { Facility<Rubble>().manager = this; }

}  // namespace Engine
