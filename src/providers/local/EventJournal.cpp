#include "providers/local/EventJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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

// An event that cannot be written is dropped in silence: it is worth nothing to the player. So is one that would go
// through a link, or into a pipe or anything else that could hold the game up.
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
    const int file =
        open((folder / kFile).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return;
    struct stat standing {};
    if (fstat(file, &standing) == 0 && S_ISREG(standing.st_mode)) {
        [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    }
    close(file);
}

}  // namespace Providers
