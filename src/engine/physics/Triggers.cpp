/*
 * Finds which colliders have begun or ceased to touch and tells their listeners. Each watcher
 * keeps the sorted ids it touched last; a step gathers the present ones in _touching, and the
 * difference becomes crossings. Ordinary watchers ask the ColliderIndex, sensors run through
 * batches of targets, and sweepers follow the path travelled since the last step. Add and Remove
 * only queue, so the lists of watchers stay unchanged while listeners run, and the crossings may
 * point into them.
 */
#include "engine/physics/Triggers.h"

#include <bit>

#include "engine/physics/LayerMatrix.h"

namespace Engine {
namespace {

// The work of sensing grows with the square of the crowd, so in a large one the sensors take turns.
constexpr std::size_t kSensorsPerTurn = 256;
constexpr std::size_t kMaxSensorTurns = 8;

constexpr float Squared(float value) { return value * value; }
constexpr std::uint32_t MaskOf(bool condition) { return condition ? ~0u : 0u; }

LayerMask LayersMetBy(const Collider& collider) { return Facility<LayerMatrix>().Meets(collider.Owner().layer); }

// Listeners hear of a contact as long as they are enabled, even if an earlier one has deactivated their object.
void TellListeners(const Collider& collider, Collider& other, bool enters) {
    const auto& components = collider.Owner().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // a listener may add components
        auto* listener = QuickCast<TriggerListener>(*components[i]);
        if (!listener || !components[i]->Enabled()) continue;
        enters ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
    }
}

}  // namespace

// Null once the collider is gone or no longer has the id under which it was added.
Collider* Triggers::Watcher::Get() const { return collider && collider->_id == id ? collider.Get() : nullptr; }

void Triggers::Add(Collider& collider) {
    _newcomers.push_back({.id = collider._id, .collider = collider, .sweptFrom = collider.Owner().Position()});
}

void Triggers::Remove(const Collider& collider) { _leavers.push_back(collider._id); }

void Triggers::Step() {
    AdmitNewcomers();
    GatherTargets();

    // Everything is found before anything is delivered, since listeners change the world.
    _crossings.clear();
    for (Watcher& watcher : _watchers) {
        FindTouched(*watcher.collider);
        NoteCrossings(watcher);
    }
    // 600 sensors make 1 + 600 / 256 = 3 turns, so each is looked at in one step of three; from
    // 1792 on it stays at one in eight.
    const std::size_t turns = std::min(1 + _sensors.size() / kSensorsPerTurn, kMaxSensorTurns);
    for (std::size_t i = _stepCount++ % turns; i < _sensors.size(); i += turns) {
        FindSensed(*_sensors[i].collider, _audiences[_sensors[i].audience]);
        NoteCrossings(_sensors[i]);
    }
    for (const Crossing& crossing : _crossings) Deliver(*crossing.watcher, crossing.other, crossing.enters);

    for (Watcher& sweeper : _sweepers) Sweep(sweeper);
}

void Triggers::AdmitNewcomers() {
    // A collider is always switched off before it is destroyed, so the ids that left tell which watchers to drop
    // without a visit to each watcher's collider.
    if (!_leavers.empty()) {
        std::ranges::sort(_leavers);
        const auto hasLeft = [&](const Watcher& watcher) { return std::ranges::binary_search(_leavers, watcher.id); };
        std::erase_if(_watchers, hasLeft);
        std::erase_if(_sensors, hasLeft);
        std::erase_if(_sweepers, hasLeft);
        _leavers.clear();
    }

    for (Watcher& watcher : _newcomers) {
        const Collider* collider = watcher.Get();
        if (!collider) continue;
        // A collider that is neither swept nor beside a listener is not watched at all; it can
        // still be the other one in a contact.
        if (collider->_role == Collider::Role::Swept) {
            _sweepers.push_back(std::move(watcher));
        } else if (collider->Owner().Get<TriggerListener>()) {
            const auto* sensor = dynamic_cast<const SensorSphere*>(collider);
            if (sensor) watcher.audience = AudienceOf(sensor->tags);
            (sensor ? _sensors : _watchers).push_back(std::move(watcher));
        }
    }
    _newcomers.clear();
}

// Sensors with equal lists of tags share one list of targets. The audiences only grow in number,
// which keeps the index in each watcher good.
int Triggers::AudienceOf(const std::vector<std::string>& tags) {
    const auto index = std::ranges::find(_audiences, tags, &Audience::tags) - _audiences.begin();
    if (index == std::ssize(_audiences)) _audiences.push_back({.tags = tags});
    return static_cast<int>(index);
}

void Triggers::TargetBatch::Add(const ColliderIndex::Item& item) {
    x[count] = item.volume.center.x;
    y[count] = item.volume.center.y;
    z[count] = item.volume.center.z;
    innerRadius[count] = item.volume.InnerRadius();
    outerRadius[count] = item.volume.OuterRadius();
    // The bit is the slot's place in the masks of FindSensed, 1, 2, 4 and so on, so a batch cannot
    // hold more than 32.
    bit[count] = 1u << count;
    layer[count] = LayerMask(item.layer).Bits();
    id[count] = item.id;
    volume[count] = &item.volume;
    ++count;
}

// Runs afresh in each step. The batches point at volumes inside the index, so they serve only
// until listeners are told.
void Triggers::GatherTargets() {
    for (Audience& audience : _audiences) audience.batches.clear();
    for (const ColliderIndex::Item* item : Facility<ColliderIndex>().All()) {
        const std::string& tag = item->collider->Owner().tag;
        for (auto& [tags, batches] : _audiences) {
            if (!tags.empty() && std::ranges::find(tags, tag) == tags.end()) continue;
            if (batches.empty() || batches.back().count == TargetBatch::kSize) batches.emplace_back();
            batches.back().Add(*item);
        }
    }
}

// A sensor covers much of the field, so no tree would spare it anything: it runs down the list of its targets, and
// looks at the true shape only of those on its very edge.
void Triggers::FindSensed(const Collider& sensor, const Audience& audience) {
    const Volume sphere = sensor.WorldVolume();
    const std::uint32_t layers = LayersMetBy(sensor).Bits();
    _touching.clear();
    for (const TargetBatch& batch : audience.batches) {
        std::uint32_t surely = 0;
        std::uint32_t possibly = 0;
        // Unfilled slots are computed too, and must have a bit of 0 to leave no mark.
        for (int i = 0; i < TargetBatch::kSize; ++i) {
            const float squared = Squared(batch.x[i] - sphere.center.x) + Squared(batch.y[i] - sphere.center.y) +
                                  Squared(batch.z[i] - sphere.center.z);
            // The target's surface lies between an inner and an outer ball. With a sensor of
            // radius 10 and balls of 0.5 and 1, a distance of 10.3 surely touches, 10.8 needs the
            // true shape and 11.2 is out.
            surely |= batch.bit[i] & MaskOf(squared <= Squared(sphere.radius + batch.innerRadius[i]));
            possibly |= batch.bit[i] & MaskOf(squared <= Squared(sphere.radius + batch.outerRadius[i]));
        }
        // Takes the lowest set bit and then clears it: binary 1100 gives slot 2, then 1000 gives
        // slot 3.
        for (; possibly != 0; possibly &= possibly - 1) {
            const int i = std::countr_zero(possibly);
            if ((batch.layer[i] & layers) == 0) continue;
            if ((surely & batch.bit[i]) != 0 || batch.volume[i]->Touches(sphere.center, sphere.radius)) {
                // No sort follows, so NoteCrossings relies on the index listing its items by
                // ascending id.
                _touching.push_back(batch.id[i]);
            }
        }
    }
}

void Triggers::FindTouched(const Collider& collider) {
    const Volume volume = collider.WorldVolume();
    _touching.clear();
    for (const auto* item : Facility<ColliderIndex>().Near(volume.WorldBounds(), volume, LayersMetBy(collider))) {
        if (&item->collider->Owner() == &collider.Owner()) continue;
        // Two solid colliders raise no event; one of the pair has to be a trigger.
        if ((collider.IsTrigger() || item->collider->IsTrigger()) && volume.Touches(item->volume)) {
            _touching.push_back(item->id);
        }
    }
    std::ranges::sort(_touching);
}

// Walks two ascending lists side by side. With 2 and 5 inside before and 5 and 7 touching now, it
// notes that 2 left and 7 entered; 5 is passed over.
void Triggers::NoteCrossings(Watcher& watcher) {
    if (_touching == watcher.inside) return;
    auto before = watcher.inside.begin();
    for (const std::uint32_t id : _touching) {
        while (before != watcher.inside.end() && *before < id) _crossings.push_back({&watcher, *before++, false});
        if (before != watcher.inside.end() && *before == id) {
            ++before;
        } else {
            _crossings.push_back({&watcher, id, true});
        }
    }
    while (before != watcher.inside.end()) _crossings.push_back({&watcher, *before++, false});
    watcher.inside = _touching;
}

void Triggers::Deliver(const Watcher& to, std::uint32_t about, bool enters) {
    const Collider* collider = to.Get();
    Collider* other = Facility<ColliderIndex>().Find(about);
    // Earlier listeners may have removed either side, and then nobody is told.
    if (collider && other) TellListeners(*collider, *other, enters);
}

void Triggers::Sweep(Watcher& watcher) {
    Collider* collider = watcher.Get();
    if (!collider) return;
    ColliderIndex& index = Facility<ColliderIndex>();
    Object& object = collider->Owner();
    const Vec3 to = object.Position();
    const Vec3 from = std::exchange(watcher.sweptFrom, to);
    const Ray path{from, Normalized(to - from)};
    const float radius = collider->WorldVolume().radius;

    _contacts.clear();
    _touching.clear();
    const Bounds reach{glm::min(from, to) - radius, glm::max(from, to) + radius};
    for (const ColliderIndex::Item* item : index.Near(reach, LayersMetBy(*collider))) {
        // Casts with the collider's own radius along the way from its last position, so a fast one
        // cannot skip past a thin target between two steps.
        const auto entry = item->volume.Cast(path, Distance(from, to), radius);
        if (!entry) continue;
        _touching.push_back(item->id);
        // Those touched in the last step were told already; watcher.inside is still the old,
        // sorted list here.
        if (!std::ranges::binary_search(watcher.inside, item->id)) _contacts.push_back({entry->distance, item->id});
    }
    std::ranges::sort(_touching);
    watcher.inside = _touching;
    if (_contacts.empty()) return;

    std::ranges::sort(_contacts, {}, [](SweptContact contact) { return std::pair(contact.distance, contact.other); });
    for (const SweptContact& contact : _contacts) {
        Collider* other = index.Find(contact.other);
        if (!other) continue;
        // Listeners see the object where it touched, not at the end of its path; the nearest
        // contacts come first.
        object.SetPosition(path.At(contact.distance));
        TellListeners(*collider, *other, true);
        TellListeners(*other, *collider, true);
        // Once a listener has switched it off, it hits nothing further and is not carried on to
        // the end.
        if (!watcher.Get()) return;
    }
    object.SetPosition(to);
}

}  // namespace Engine
