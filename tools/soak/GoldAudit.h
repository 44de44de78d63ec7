#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace Soak {

// Keeps books of its own. Gold may come only from the one reward of a won level, which must be paid in full and be
// multiplied only by a video that was watched; and it may go only for goods that are worth just as much.
class GoldAudit {
public:
    explicit GoldAudit(std::function<void(std::string)> reportFault);

    void AfterFrame();

    int Rewards() const { return _rewards; }
    int Purchases() const { return _purchases; }

private:
    void OnLevelLoaded();
    void OnReward(int gold);
    void OnMultiplied(int gold);
    void OnAdded(int gold);
    void OnSpent(int gold);

    // Forgotten when the game restarts.
    struct Books {
        std::optional<long long> balance;
        std::optional<long long> worthDue;  // at the end of this frame, which saw a purchase
        int owed = 0;
        bool changed = false;  // in this frame
        bool rewarded = false;
        bool videoWatched = false;
    };

    std::function<void(std::string)> _reportFault;
    Books _books;
    int _rewards = 0;
    int _purchases = 0;
    Engine::Connection _videos;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Soak
