#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "providers/GameAnalytics.h"

namespace Providers {

// Keeps analytics in the user's data folder, one JSON object a line. A full file replaces the one before it, so the
// two together never outgrow twice the limit.
class EventJournal final : public GameAnalytics {
public:
    static constexpr const char* kFile = "events.jsonl";
    static constexpr const char* kOlderFile = "events.old.jsonl";
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{64} * 1024;

    bool losesEvents = false;

    void SendDesignEvent(std::string_view name) override;
    void WriteLevelEvent(std::string_view event, std::int64_t level, std::string_view levelName);

private:
    void Append(const std::string& line) const;
};

}  // namespace Providers
