#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/assets/JsonFields.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::string_view kSaveFile = "progress.json";
constexpr std::string_view kBackupFile = "progress.backup.json";
constexpr std::string_view kUnfinishedFile = "progress.json.tmp";
constexpr std::string_view kDamagedFile = "progress.damaged-{0}.json";

bool IsThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Returns only once the bytes are on the disk.
std::error_code WriteDurably(const std::string& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error;
    if (ftruncate(file, static_cast<off_t>(text.size())) != 0) error = LastError();
    while (!text.empty() && !error) {
        if (const ssize_t written = write(file, text.data(), text.size()); written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

struct SaveStore::Document {
    Json::Value values = Json::Value::object();
};

SaveStore& Saves() { return Facility<SaveStore>(); }

SaveStore::SaveStore() : SaveStore(Application().dataFolder) {}

SaveStore::SaveStore(std::string folder) : _document(std::make_unique<Document>()), _folder(std::move(folder)) {
    if (_folder.empty() || ReadFile(PathOf(kSaveFile))) return;

    // With no file at all this is a new player, or the last run died between its two renames.
    const bool restored = ReadFile(PathOf(kBackupFile));
    if (_damaged.empty()) return;
    Log::Warning(Format("{0} is damaged and is being set aside; starting from {1}", _damaged.front(),
                        restored ? "its backup" : "the defaults"));
    SetDamagedAside();
}

SaveStore::~SaveStore() = default;

bool SaveStore::Exists() const { return !_document->values.empty(); }

bool SaveStore::HasFile(std::string_view name) const { return !_folder.empty() && IsThere(PathOf(name)); }

void SaveStore::Delete() {
    _document->values = Json::Value::object();
    if (_folder.empty() || SetDamagedAside()) return;
    std::error_code ignored;
    std::filesystem::remove(PathOf(kBackupFile), ignored);
    std::filesystem::remove(PathOf(kSaveFile), ignored);
}

void SaveStore::Read(std::string_view key, const std::function<void(Fields&)>& transfer) const {
    if (const auto saved = _document->values.find(key); saved != _document->values.end()) Json::Read(*saved, transfer);
}

void SaveStore::Write(std::string_view key, const std::function<void(Fields&)>& transfer) {
    Json::Value value = Json::Write(transfer);
    Json::Value& saved = _document->values[key];
    if (saved == value && !_behind) return;
    saved = std::move(value);
    const Batch ofOne(*this);
    _heldBack = !_folder.empty();
}

SaveStore::Batch::~Batch() {
    if (--_store._openBatches == 0 && std::exchange(_store._heldBack, false)) _store.Flush();
}

bool SaveStore::ReadFile(const std::string& file) {
    if (!IsThere(file)) return false;
    std::string problem;
    std::optional<Json::Value> values = Json::Parse(Json::ReadFile(file).value_or(""), problem);
    if (!values || !values->is_object()) {
        _damaged.push_back(file);
        return false;
    }
    _document->values = std::move(*values);
    return true;
}

void SaveStore::Flush() {
    std::error_code error = SetDamagedAside();
    if (!error) error = ReplaceFile();
    if (error && !_behind) {
        Log::Error(Format("Progress cannot be saved in {0}: {1}. The game goes on, and keeps trying.", _folder,
                          error.message()));
    }
    _behind = static_cast<bool>(error);
}

std::error_code SaveStore::SetDamagedAside() {
    std::error_code error;
    while (!_damaged.empty()) {
        int number = 1;
        while (HasFile(Format(kDamagedFile, number))) ++number;
        std::filesystem::rename(_damaged.front(), PathOf(Format(kDamagedFile, number)), error);
        if (error && IsThere(_damaged.front())) return error;
        _damaged.erase(_damaged.begin());
    }
    return {};
}

std::error_code SaveStore::ReplaceFile() const {
    constexpr int kIndent = 2;
    const std::string text = _document->values.dump(kIndent, ' ', false, Json::Value::error_handler_t::replace);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);

    // The old backup is about to be replaced. Writing into it, rather than freeing its block and claiming another,
    // halves the time that a save takes. Meanwhile the file itself is the good copy.
    if (!error && HasFile(kSaveFile) && HasFile(kBackupFile)) {
        std::filesystem::rename(PathOf(kBackupFile), PathOf(kUnfinishedFile), error);
    }
    if (!error) error = WriteDurably(PathOf(kUnfinishedFile), text);
    if (!error && HasFile(kSaveFile)) std::filesystem::rename(PathOf(kSaveFile), PathOf(kBackupFile), error);
    if (!error) std::filesystem::rename(PathOf(kUnfinishedFile), PathOf(kSaveFile), error);
    return error;
}

std::string SaveStore::PathOf(std::string_view file) const { return Format("{0}/{1}", _folder, file); }

}  // namespace Engine
