#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/ColliderIndex.h"

namespace Engine {

// Private to physics: finds and delivers trigger events. Only a collider with a listener beside it looks for
// contacts, each on its own behalf, so the many that merely get found cost nothing here.
class Triggers {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);  // while it still has its id
    void Step();

private:
    using Ids = std::vector<std::uint32_t>;  // rising

    struct Watcher {
        std::uint32_t id = 0;
        Ref<Collider> collider;
        Vec3 sweptFrom;
        int audience = -1;  // of a sensor
        Ids inside;

        Collider* Get() const;  // none once it has been switched off
    };

    // Things to be sensed, laid out so that the compiler measures the distance to several at once.
    struct TargetBatch {
        static constexpr int kSize = 32;

        template <class T>
        using Column = std::array<T, kSize>;

        Column<float> x{}, y{}, z{}, innerRadius{}, outerRadius{};
        Column<std::uint32_t> bit{};    // 1 << its place, or 0 in an empty place
        Column<std::uint32_t> layer{};  // as a mask
        Column<std::uint32_t> id{};
        Column<const Volume*> volume{};
        int count = 0;

        void Add(const ColliderIndex::Item& item);
    };

    // What the sensors with one list of tags can sense.
    struct Audience {
        std::vector<std::string> tags;
        std::vector<TargetBatch> batches;
    };

    struct Crossing {
        const Watcher* watcher;  // the lists of watchers stand still until the next step
        std::uint32_t other;
        bool enters;
    };

    struct SweptContact {
        float distance;
        std::uint32_t other;
    };

    void AdmitNewcomers();
    int AudienceOf(const std::vector<std::string>& tags);
    void GatherTargets();

    void FindSensed(const Collider& sensor, const Audience& audience);
    void FindTouched(const Collider& collider);
    void NoteCrossings(Watcher& watcher);
    void Sweep(Watcher& watcher);
    void Deliver(const Watcher& to, std::uint32_t about, bool enters);

    std::vector<Watcher> _newcomers;
    Ids _leavers;  // switched off since the last step
    std::vector<Watcher> _watchers;
    std::vector<Watcher> _sensors;
    std::vector<Watcher> _sweepers;
    std::vector<Audience> _audiences;
    std::size_t _stepCount = 0;

    // Kept between steps only for their memory.
    Ids _touching;
    std::vector<Crossing> _crossings;
    std::vector<SweptContact> _contacts;
};

}  // namespace Engine
