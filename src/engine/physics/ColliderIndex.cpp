/*
 * Keeps the enabled colliders in two ways: a list sorted by id, and slots whose boxes stand in one
 * Bullet tree per layer. Movement merely queues a slot, and the next search refreshes the queued
 * ones before it walks the trees. Searches share one result list, so a caller must finish with it
 * before anything starts another search. Sensors and swept spheres are registered by id but get no
 * slot, so searches do not return them.
 */
#include "engine/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

#include "engine/base/Prefetch.h"
#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

// A leaf is this much larger than its collider, so that a walker is replanted only every few frames.
constexpr float kLeafMargin = 0.4f;

// A box of the tree is passed over only if it lies this far off a volume searched for: well above the rounding of the
// tests below, and of the gap within which two volumes touch.
constexpr float kSearchSlack = 0.01f;

btDbvtVolume ToTreeVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

// Whether a box of the tree may hold part of a volume. Its box along the axes says little of one that is long and
// turned, so a box must also meet the volume's own box on the volume's axes, and the sphere that holds it.
class Reach {
public:
    // The bounds must enclose the volume, since a box has to pass both tests. The slack goes into
    // the turned box and the sphere, not into the bounds.
    Reach(const Bounds& bounds, const Volume& volume)
        : _bounds(ToTreeVolume(bounds)),
          _center(volume.center),
          _axes(glm::mat3_cast(volume.rotation)),
          _half(volume.halfCore + volume.radius + kSearchSlack),
          _outer(volume.OuterRadius() + kSearchSlack) {}

    bool Meets(const btDbvtVolume& box) const { return Intersect(box, _bounds) && MeetsTurned(box); }

private:
    bool MeetsTurned(const btDbvtVolume& box) const {
        const Vec3 min = FromBullet(box.Mins());
        const Vec3 max = FromBullet(box.Maxs());
        const Vec3 half = (max - min) / 2.0f;
        const Vec3 offset = (min + max) / 2.0f - _center;
        for (int axis = 0; axis < 3; ++axis) {
            // Along this axis the two are apart if their centres lie further off than both half
            // extents together. A box with halves (1, 1, 1) reaches about 1.41 along an axis at 45
            // degrees between x and y.
            if (std::abs(Dot(offset, _axes[axis])) > _half[axis] + Dot(half, glm::abs(_axes[axis]))) return false;
        }
        // The gap from the centre to the nearest point of the box: offset (3, 0, 0) with halves
        // (1, 1, 1) leaves (2, 0, 0), so a sphere of radius 2 just touches. Parts within the box
        // count as zero.
        const Vec3 outside = glm::max(glm::abs(offset) - half, kZero);
        return Dot(outside, outside) <= _outer * _outer;
    }

    btDbvtVolume _bounds;
    Vec3 _center;
    glm::mat3 _axes;
    Vec3 _half;
    float _outer;
};

// Hands each leaf whose box meets to `take`. Both children of a node are tested together, so that their fetches from
// memory overlap, and the children of a node that it will come back to are asked for ahead.
template <class Meets, class Take>
void Walk(const btDbvtNode* root, const Meets& meets, const Take& take, std::vector<const btDbvtNode*>& stack) {
    if (!root || !meets(root->volume)) return;
    // A tree with one collider has a leaf for its root, and a leaf has no children to read.
    if (root->isleaf()) return take(*root);
    // The stack belongs to the caller and is reused, which saves allocating in each search. Nodes
    // on it have already met the test.
    stack.assign(1, root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        for (const btDbvtNode* child : node->childs) {
            if (!meets(child->volume)) continue;
            if (child->isleaf()) {
                take(*child);
                continue;
            }
            Prefetch(child->childs[0], sizeof(btDbvtNode));
            Prefetch(child->childs[1], sizeof(btDbvtNode));
            stack.push_back(child);
        }
    }
}

struct LeafCollector final : btDbvt::ICollide {
    const std::vector<ColliderIndex::Item>& items;
    ColliderIndex::Items& found;

    LeafCollector(const std::vector<ColliderIndex::Item>& all, ColliderIndex::Items& out) : items(all), found(out) {}

    using ICollide::Process;
    // A leaf carries its slot number instead of a pointer, so it stays right when the item list
    // grows and moves.
    void Process(const btDbvtNode* leaf) override { found.push_back(&items[leaf->dataAsInt]); }
};

}  // namespace

struct ColliderIndex::Trees {
    std::array<btDbvt, kLayerCount> byLayer;
    // Layers that have ever held a leaf. Bits are not taken away, so a tree that has emptied is
    // still visited, and its null root ends the walk at once.
    LayerMask used;
    std::vector<const btDbvtNode*> stack;

    btDbvt& Of(Layer layer) { return byLayer[static_cast<int>(layer)]; }
};

ColliderIndex::ColliderIndex() : _trees(std::make_unique<Trees>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    // Ids start at 1 and rise, so appending keeps the registered ids sorted for the binary
    // searches. A collider switched off and on again gets a new one.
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
    _registeredIds.push_back(collider._id);
    _registrations.push_back({collider._slot, &collider});
    ++_count;
}

void ColliderIndex::Remove(Collider& collider) {
    // The collider must be registered, as the result of the search is not checked. The entry stays
    // with a null collider until Tidy, so that removal need not shift the arrays.
    _registrations[std::ranges::lower_bound(_registeredIds, collider._id) - _registeredIds.begin()].collider = nullptr;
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
    // The flag keeps a slot from being queued again however often its object moves before the next
    // search.
    if (!std::exchange(_items[slot].stale, true)) _staleSlots.push_back(slot);
}

void ColliderIndex::Tidy() {
    // Packs both arrays in step and in order: if the second of ids 4, 7, 9 is gone, 4 and 9
    // remain, still sorted and still matching their registrations.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _registrations.size(); ++i) {
        if (!_registrations[i].collider) continue;
        _registeredIds[kept] = _registeredIds[i];
        _registrations[kept++] = _registrations[i];
    }
    _registeredIds.resize(kept);
    _registrations.resize(kept);
    for (const Item& item : _items) {
        // Layer is a plain field that tells nobody when it changes, so it is compared here.
        if (item.collider && item.collider->Owner().layer != item.layer) MarkStale(item.collider->_slot);
    }
}

Collider* ColliderIndex::Find(std::uint32_t id) const {
    const auto found = std::ranges::lower_bound(_registeredIds, id);
    return found != _registeredIds.end() && *found == id ? _registrations[found - _registeredIds.begin()].collider
                                                         : nullptr;
}

void ColliderIndex::Uproot(Item& item) {
    if (item.leaf) _trees->Of(item.layer).remove(std::exchange(item.leaf, nullptr));
}

void ColliderIndex::Refresh() {
    for (const int slot : _staleSlots) {
        Item& item = _items[slot];
        // A slot can be queued twice if it was freed and reused before this ran, or belong to no
        // collider by now. Freeing resets the flag, so the empty slot is passed over before its
        // null collider is touched.
        if (!std::exchange(item.stale, false)) continue;
        item.volume = item.collider->WorldVolume();
        btDbvtVolume box = ToTreeVolume(item.volume.WorldBounds());
        const Layer layer = item.collider->Owner().layer;
        // The volume above is always renewed, but the tree is left alone while the enlarged leaf
        // still holds the new box. A shift of 0.3 along one axis, with shape and turn unchanged
        // since planting, stays within the margin of 0.4.
        if (item.leaf && layer == item.layer && item.leaf->volume.Contain(box)) continue;

        // Must come before the layer is overwritten, since the leaf has to be removed from the
        // tree of its old layer.
        Uproot(item);
        box.Expand(ToBullet(Vec3(kLeafMargin)));
        item.layer = layer;
        item.leaf = _trees->Of(layer).insert(box, nullptr);
        item.leaf->dataAsInt = slot;
        _trees->used = _trees->used | layer;
    }
    _staleSlots.clear();
}

// The common course of a tree search: refresh, clear the shared list, then visit the wanted layers
// that are in use.
template <class Search>
const ColliderIndex::Items& ColliderIndex::Collect(LayerMask layers, Search search) {
    Refresh();
    _found.clear();
    LeafCollector collector(_items, _found);
    // Each round takes the lowest set bit and clears it: 1010 in binary visits layers 1 and 3,
    // then stops.
    for (std::uint32_t bits = (layers & _trees->used).Bits(); bits != 0; bits &= bits - 1) {
        search(_trees->byLayer[std::countr_zero(bits)], collector);
    }
    return _found;
}

template <class Meets>
const ColliderIndex::Items& ColliderIndex::Gather(LayerMask layers, const Meets& meets) {
    return Collect(layers, [&](const btDbvt& tree, LeafCollector& collector) {
        const auto take = [&](const btDbvtNode& leaf) { collector.Process(&leaf); };
        Walk(tree.m_root, meets, take, _trees->stack);
    });
}

const ColliderIndex::Items& ColliderIndex::Near(const Bounds& bounds, LayerMask layers) {
    const btDbvtVolume reach = ToTreeVolume(bounds);
    return Gather(layers, [&](const btDbvtVolume& box) { return Intersect(box, reach); });
}

const ColliderIndex::Items& ColliderIndex::Near(const Bounds& bounds, const Volume& volume, LayerMask layers) {
    const Reach reach(bounds, volume);
    return Gather(layers, [&](const btDbvtVolume& box) { return reach.Meets(box); });
}

const ColliderIndex::Items& ColliderIndex::Along(const Ray& ray, float maxDistance, LayerMask layers) {
    // Written as a negation so that NaN is caught too. The call still goes through Collect, which
    // clears the previous results.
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
