#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

// Private to physics: finds and delivers trigger events. Only a collider with a listener beside it looks for
// contacts, each on its own behalf, so the many that merely get found cost nothing here.
class Triggers {
public:
    void Add(Collider& collider);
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

    struct Target {
        Vec3 center;
        float innerRadius;
        float outerRadius;
        std::uint32_t id;
        LayerMask layer;
        const Volume* volume;
    };

    // What the sensors with one list of tags can sense.
    struct Audience {
        std::vector<std::string> tags;
        std::vector<Target> targets;
    };

    struct Crossing {
        std::uint32_t watcher;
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
    void Deliver(std::uint32_t to, std::uint32_t about, bool enters);

    std::vector<Watcher> _newcomers;
    std::vector<Watcher> _watchers;
    std::vector<Watcher> _sweepers;
    std::vector<Audience> _audiences;

    // Kept between steps only for their memory.
    Ids _touching;
    std::vector<Crossing> _crossings;
    std::vector<SweptContact> _contacts;
};

}  // namespace Engine
