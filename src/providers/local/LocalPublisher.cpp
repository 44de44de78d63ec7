/*
 * Plays the publisher without a network: level news goes to the journal, and remote values come
 * from a map that a JSON file and SetRemoteValue fill. Initialize reads the file and notes the
 * frame; a Step in a later frame then raises onReady.
 */
#include "providers/local/LocalPublisher.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "providers/local/EventJournal.h"

namespace Providers {

using namespace Engine;

void LocalPublisher::Initialize() {
    ReadRemoteFile();
    _initializedInFrame = Time::Frame();
}

void LocalPublisher::Step() {
    if (stalls || !_initializedInFrame || *_initializedInFrame == Time::Frame()) return;
    // Cleared before the raise, so that each Initialize is answered once, even one that a handler
    // makes.
    _initializedInFrame.reset();
    onReady.Raise();
}

void LocalPublisher::NotifyLevelStarted(int level) { _journal.WriteLevelEvent("levelStarted", level, {}); }

void LocalPublisher::NotifyLevelCompleted(std::int64_t level, std::string_view levelName) {
    _journal.WriteLevelEvent("levelCompleted", level, levelName);
}

void LocalPublisher::NotifyLevelFailed(std::int64_t level, std::string_view levelName) {
    _journal.WriteLevelEvent("levelFailed", level, levelName);
}

int LocalPublisher::RemoteValue(std::string_view key, int fallback) const {
    const auto entry = _remoteValues.find(key);
    return entry == _remoteValues.end() ? fallback : entry->second;
}

void LocalPublisher::ReadRemoteFile() {
    if (Application().dataFolder.empty()) return;
    const std::filesystem::path path = std::filesystem::path(Application().dataFolder) / kRemoteFile;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return;

    // With exceptions off, a file that does not parse gives a discarded value. That is no object
    // either, so it ends in the same warning.
    const auto document = nlohmann::json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        Log::Warning(Format("{0} is not a JSON object and is ignored", path.string()));
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // Leaves out whole numbers that an int cannot hold: 3000000000 would turn into
        // -1294967296, and the two sides differ.
        if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            // Does not overwrite, so a value set before Initialize holds over the file.
            _remoteValues.try_emplace(key, value.get<int>());
        }
    }
}

}  // namespace Providers
