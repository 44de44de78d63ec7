#include "engine/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

// A leaf is this much larger than its collider, so that a walker is replanted only every few frames.
constexpr float kLeafMargin = 0.4f;

btDbvtVolume ToTreeVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct LeafCollector : btDbvt::ICollide {
    const std::vector<ColliderIndex::Item>& items;
    ColliderIndex::Items& found;

    LeafCollector(const std::vector<ColliderIndex::Item>& all, ColliderIndex::Items& out) : items(all), found(out) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(&items[leaf->dataAsInt]); }
};

}  // namespace

struct ColliderIndex::Trees {
    std::array<btDbvt, kLayerCount> byLayer;
    LayerMask used;
    btNodeStack stack;

    btDbvt& Of(Layer layer) { return byLayer[static_cast<int>(layer)]; }
};

ColliderIndex::ColliderIndex() : _trees(std::make_unique<Trees>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    collider._id = ++_lastId;
    if (collider._role == Collider::Role::Solid || collider._role == Collider::Role::Trigger) {
        if (_freeSlots.empty()) {
            _freeSlots.push_back(static_cast<int>(_items.size()));
            _items.emplace_back();
        }
        collider._slot = _freeSlots.back();
        _freeSlots.pop_back();
        _items[collider._slot] = {.collider = &collider, .id = collider._id};
        MarkStale(collider._slot);
    }
    _registrations.push_back({collider._id, collider._slot, &collider});
    ++_count;
}

void ColliderIndex::Remove(Collider& collider) {
    std::ranges::lower_bound(_registrations, collider._id, {}, &Registration::id)->collider = nullptr;
    --_count;
    if (collider._slot >= 0) {
        Uproot(_items[collider._slot]);
        _items[collider._slot] = {};
        _freeSlots.push_back(collider._slot);
    }
    collider._id = 0;
    collider._slot = -1;
}

void ColliderIndex::MarkStale(int slot) {
    if (!std::exchange(_items[slot].stale, true)) _staleSlots.push_back(slot);
}

void ColliderIndex::Tidy() {
    std::erase_if(_registrations, [](const Registration& registration) { return !registration.collider; });
    for (const Item& item : _items) {
        if (item.collider && item.collider->Owner().layer != item.layer) MarkStale(item.collider->_slot);
    }
}

Collider* ColliderIndex::Find(std::uint32_t id) const {
    const auto found = std::ranges::lower_bound(_registrations, id, {}, &Registration::id);
    return found != _registrations.end() && found->id == id ? found->collider : nullptr;
}

void ColliderIndex::Uproot(Item& item) {
    if (item.leaf) _trees->Of(item.layer).remove(std::exchange(item.leaf, nullptr));
}

void ColliderIndex::Refresh() {
    for (const int slot : _staleSlots) {
        Item& item = _items[slot];
        if (!std::exchange(item.stale, false)) continue;
        item.volume = item.collider->WorldVolume();
        btDbvtVolume box = ToTreeVolume(item.volume.WorldBounds());
        const Layer layer = item.collider->Owner().layer;
        if (item.leaf && layer == item.layer && item.leaf->volume.Contain(box)) continue;

        Uproot(item);
        box.Expand(ToBullet(Vec3(kLeafMargin)));
        item.layer = layer;
        item.leaf = _trees->Of(layer).insert(box, nullptr);
        item.leaf->dataAsInt = slot;
        _trees->used = _trees->used | layer;
    }
    _staleSlots.clear();
}

template <class Search>
const ColliderIndex::Items& ColliderIndex::Collect(LayerMask layers, Search search) {
    Refresh();
    _found.clear();
    LeafCollector collector(_items, _found);
    for (std::uint32_t bits = (layers & _trees->used).Bits(); bits != 0; bits &= bits - 1) {
        search(_trees->byLayer[std::countr_zero(bits)], collector);
    }
    return _found;
}

const ColliderIndex::Items& ColliderIndex::Near(const Bounds& bounds, LayerMask layers) {
    const btDbvtVolume box = ToTreeVolume(bounds);
    return Collect(layers, [&](const btDbvt& tree, LeafCollector& collector) {
        tree.collideTVNoStackAlloc(tree.m_root, box, _trees->stack, collector);
    });
}

const ColliderIndex::Items& ColliderIndex::Along(const Ray& ray, float maxDistance, LayerMask layers) {
    if (!(maxDistance > 0) || ray.direction == kZero) layers = {};
    return Collect(layers, [&](const btDbvt& tree, LeafCollector& collector) {
        btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), collector);
    });
}

const ColliderIndex::Items& ColliderIndex::All() {
    Refresh();
    _found.clear();
    for (const Registration& registration : _registrations) {
        if (registration.collider && registration.slot >= 0) _found.push_back(&_items[registration.slot]);
    }
    return _found;
}

}  // namespace Engine
