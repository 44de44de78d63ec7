#include "providers/local/EventJournal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Application.h"

namespace Providers {
namespace {

std::string JournalLine(const nlohmann::json& entry) {
    return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventJournal::SendDesignEvent(std::string_view name) {
    Append(JournalLine({{"event", "design"}, {"name", name}}));
}

void EventJournal::WriteLevelEvent(std::string_view event, std::int64_t level, std::string_view levelName) {
    nlohmann::json entry{{"event", event}, {"level", level}};
    if (!levelName.empty()) entry["name"] = levelName;
    Append(JournalLine(entry));
}

// An event that cannot be written is dropped in silence: it is worth nothing to the player.
void EventJournal::Append(const std::string& line) const {
    const std::filesystem::path folder = Engine::Application().dataFolder;
    if (folder.empty() || losesEvents) return;

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::uintmax_t size = std::filesystem::file_size(folder / kFile, error);
    if (!error && size + line.size() > kMaxBytes) {
        std::filesystem::rename(folder / kFile, folder / kOlderFile, error);
        if (error) return;
    }
    std::ofstream(folder / kFile, std::ios::app) << line;
}

}  // namespace Providers
