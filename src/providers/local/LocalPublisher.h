#pragma once

#include <map>
#include <optional>
#include <string>

#include "providers/Publisher.h"

namespace Providers {

class EventJournal;

// Reports ready a frame after it is asked to, and takes its remote values from an optional file in the user's data
// folder, such as {"GameDifficultyVariant": 2}.
class LocalPublisher final : public Publisher {
public:
    static constexpr const char* kRemoteFile = "remote.json";

    bool stalls = false;  // holds the ready report back

    explicit LocalPublisher(EventJournal& journal) : _journal(journal) {}

    void Initialize() override;
    void NotifyLevelStarted(int level) override;
    void NotifyLevelCompleted(std::int64_t level, std::string_view levelName) override;
    void NotifyLevelFailed(std::int64_t level, std::string_view levelName) override;
    int RemoteValue(std::string_view key, int fallback) const override;
    void OpenPrivacyPage() override { _privacyPageOpen = true; }

    bool IsPrivacyPageOpen() const { return _privacyPageOpen; }
    void ClosePrivacyPage() { _privacyPageOpen = false; }

    // Holds over the file.
    void SetRemoteValue(std::string_view key, int value) { _remoteValues[std::string(key)] = value; }

    void Step();

private:
    void ReadRemoteFile();

    EventJournal& _journal;
    std::map<std::string, int, std::less<>> _remoteValues;
    std::optional<std::int64_t> _initializedInFrame;  // while the ready report is owed
    bool _privacyPageOpen = false;
};

}  // namespace Providers
