#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Event.h"

namespace Providers {

// The publisher's kit: it gates the start of the game, serves remote values and follows the player's progress.
class Publisher {
public:
    Engine::Event<> onReady;  // once, some time after Initialize

    virtual ~Publisher() = default;

    virtual void Initialize() = 0;

    virtual void NotifyLevelStarted(int level) = 0;
    virtual void NotifyLevelCompleted(std::int64_t level, std::string_view levelName) = 0;
    virtual void NotifyLevelFailed(std::int64_t level, std::string_view levelName) = 0;

    virtual int RemoteValue(std::string_view key, int fallback) const = 0;

    virtual void OpenPrivacyPage() = 0;
};

}  // namespace Providers
