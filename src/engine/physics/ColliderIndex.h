#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

struct btDbvtNode;

namespace Engine {

// Private to physics: the colliders that are on, and a tree of boxes for each layer to find them by place. What has
// moved is brought up to date by the next search, so nothing is paid for what stands still.
class ColliderIndex {
public:
    // A collider that searches can find.
    struct Item {
        Collider* collider = nullptr;  // none in a free slot
        std::uint32_t id = 0;
        Layer layer{};
        bool stale = false;
        Volume volume;
        btDbvtNode* leaf = nullptr;
    };

    // Good until the next search or change.
    using Items = std::vector<const Item*>;

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(int slot);

    // Once a frame: forgets what was switched off and notices changes of layer.
    void Tidy();

    int Count() const { return _count; }
    Collider* Find(std::uint32_t id) const;  // none once it has been switched off

    // Candidates: all that the box or ray touches, and a few more, in no useful order.
    const Items& Near(const Bounds& bounds, LayerMask layers);
    // The same, less many that lie off the volume, which lies within the box.
    const Items& Near(const Bounds& bounds, const Volume& volume, LayerMask layers);
    const Items& Along(const Ray& ray, float maxDistance, LayerMask layers);
    const Items& All();  // by rising id

private:
    struct Trees;

    struct Registration {
        int slot;
        Collider* collider;  // none once it is off
    };

    template <class Search>
    const Items& Collect(LayerMask layers, Search search);
    template <class Meets>
    const Items& Gather(LayerMask layers, const Meets& meets);  // the leaves whose boxes meet
    void Refresh();
    void Uproot(Item& item);

    std::unique_ptr<Trees> _trees;
    // Their ids apart, rising, so that a search by id reads a short run of memory.
    std::vector<std::uint32_t> _registeredIds;
    std::vector<Registration> _registrations;
    std::vector<Item> _items;
    std::vector<int> _freeSlots;
    std::vector<int> _staleSlots;
    Items _found;
    std::uint32_t _lastId = 0;
    int _count = 0;
};

}  // namespace Engine
