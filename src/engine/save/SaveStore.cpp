#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/JsonFields.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::string_view kSaveFile = "progress.json";
constexpr std::string_view kBackupFile = "progress.backup.json";
constexpr std::string_view kUnfinishedFile = "progress.json.tmp";
constexpr std::string_view kDamagedFile = "progress.damaged-{0}.json";

// Whether anything stands at `path`, be it only a link that leads nowhere.
bool IsThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Makes a new file, never through a link nor into anything that stands at `path`, and returns only once its bytes are
// on the disk.
std::error_code WriteNew(const std::string& path, std::string_view text,
                         const std::function<std::error_code()>& beforeSync) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error;
    while (!text.empty() && !error) {
        if (const ssize_t written = write(file, text.data(), text.size()); written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    if (!error) error = beforeSync();
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

// A rename, or a new name in a folder, outlasts a power cut only once the folder itself is synced. A file system that
// cannot sync a folder says so with EINVAL, and keeps its folders in its own way.
std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    std::error_code error;
    if (fsync(handle) != 0 && errno != EINVAL) error = LastError();
    if (close(handle) != 0 && !error) error = LastError();
    return error;
}

// Whether what stands at `path`, the link itself rather than what it leads to, is a plain file.
bool IsPlainFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular;
}

// The file's text: indented for whoever opens it, or compact where that would not fit the limit of what is read back.
// Nothing where even that would not fit, since a file that cannot be read would cost the player all of it.
std::optional<std::string> Layout(const Json::Value& values) {
    constexpr int kIndent = 2;
    for (const int indent : {kIndent, -1}) {
        std::string text = values.dump(indent, ' ', false, Json::Value::error_handler_t::replace);
        if (text.size() <= Json::kMaxFileBytes) return text;
    }
    return std::nullopt;
}

// What is wrong with `value` as the kind of value that `key` holds. Fields that the record does not list are left to a
// newer build, and are no damage. A field that it lacks is damage only where the `backedUp` value holds it: an older
// build may not have known the field, but the one that wrote the backup did, and so did every build since.
std::vector<Json::Problem> DamageOf(SaveStore::ReadSaved readSaved, std::string_view key, const Json::Value& value,
                                    const Json::Value* backedUp = nullptr) {
    std::vector<Json::Problem> problems = Json::Read(
        value, [&](Fields& fields) { readSaved(key, fields); }, backedUp);
    std::erase_if(problems, [](const Json::Problem& problem) { return problem.unknown; });
    return problems;
}

std::string Describe(std::string_view key, const std::vector<Json::Problem>& problems) {
    constexpr std::size_t kMostTold = 4;
    std::vector<std::string> told;
    for (std::size_t index = 0; index < std::min(problems.size(), kMostTold); ++index) {
        const Json::Problem& problem = problems[index];
        told.push_back(Format("{0}{1}{2} {3}", key, problem.field.empty() || problem.field.starts_with('[') ? "" : ".",
                              problem.field, problem.text));
    }
    if (problems.size() > kMostTold) told.push_back(Format("and {0} more", problems.size() - kMostTold));
    return Format("{0}", fmt::join(told, ", "));
}

// Gives `value` the fields of the `saved` records that it does not write, such as those of a newer build.
void KeepUnknownFields(const Json::Value& saved, Json::Value& value) {
    if (!saved.is_object() || !value.is_object()) return;
    for (const auto& [name, field] : saved.items()) {
        if (const auto written = value.find(name); written != value.end()) {
            KeepUnknownFields(field, *written);
        } else {
            value[name] = field;
        }
    }
}

// The place that a problem names, such as "medals[2]", as a pointer into the value under its key.
std::optional<Json::Value::json_pointer> PlaceOf(std::string_view field) {
    std::string pointer;
    for (std::size_t at = 0; at < field.size();) {
        if (field[at] == '.') ++at;
        const bool index = at < field.size() && field[at] == '[';
        const std::size_t end = index ? field.find(']', at) : field.find_first_of(".[", at);
        if (index && end == field.npos) return std::nullopt;
        std::string step(field.substr(at + (index ? 1 : 0), end - at - (index ? 1 : 0)));
        for (std::size_t escape = step.find_first_of("~/"); escape != step.npos;
             escape = step.find_first_of("~/", escape + 2)) {
            step.replace(escape, 1, step[escape] == '~' ? "~0" : "~1");
        }
        pointer += "/" + step;
        at = index ? end + 1 : end;
    }
    return Json::Value::json_pointer(pointer);
}

// Leaves out of `value` each part that is damaged, so that those read as their defaults. False when what is damaged is
// the value as a whole.
bool LeaveOutDamage(SaveStore::ReadSaved readSaved, std::string_view key, Json::Value& value) {
    constexpr int kMostParts = 64;
    try {
        for (int part = 0; part < kMostParts; ++part) {
            const std::vector<Json::Problem> problems = DamageOf(readSaved, key, value);
            if (problems.empty()) return true;
            const std::optional<Json::Value::json_pointer> place = PlaceOf(problems.front().field);
            if (!place || place->empty() || !value.contains(*place)) return false;
            Json::Value& holder = value.at(place->parent_pointer());
            if (holder.is_object()) {
                holder.erase(place->back());
            } else {
                holder.erase(std::stoul(place->back()));
            }
        }
    } catch (const std::exception&) {  // a place that cannot be reached
    }
    return false;
}

}  // namespace

struct SaveStore::Document {
    Json::Value values = Json::Value::object();
};

SaveStore& Saves() { return Facility<SaveStore>(); }

SaveStore::SaveStore() : SaveStore(Application().dataFolder, Application().readSaved) {}

SaveStore::SaveStore(std::string folder, ReadSaved readSaved)
    : _document(std::make_unique<Document>()), _folder(std::move(folder)) {
    if (_folder.empty()) return;
    // A save writes the unfinished file whole before it touches the others, so one that is whole is the newest there
    // is: a save stopped or failed before it took the file's place, and the file, where it stands, is the save before
    // it, which would have become the backup. One that is not whole is what a save left that stopped while writing it.
    const bool fromUnfinished = ReadUnfinished(*_document);
    const std::string file = PathOf(fromUnfinished ? kUnfinishedFile : kSaveFile);
    const bool loaded = fromUnfinished || ReadFile(file, *_document);
    std::string backupFile = PathOf(fromUnfinished ? kSaveFile : kBackupFile);
    Document backup;
    bool hasBackup = ReadFile(backupFile, loaded ? backup : *_document);
    if (fromUnfinished && !hasBackup) hasBackup = ReadFile(backupFile = PathOf(kBackupFile), backup);

    if (!_damaged.empty()) {
        const bool both = _damaged.size() > 1;
        Log::Warning(Format("{0} {1} damaged and {2} being set aside; starting from {3}", fmt::join(_damaged, " and "),
                            both ? "are" : "is", both ? "are" : "is",
                            loaded      ? (fromUnfinished ? kUnfinishedFile : kSaveFile)
                            : hasBackup ? "its backup"
                                        : "the defaults"));
        SetDamagedAside();  // they hold nothing that could be read
    }
    if (readSaved && (loaded || hasBackup)) {
        MendRecords(readSaved, loaded ? file : backupFile, loaded && hasBackup ? &backup : nullptr, backupFile);
    }
}

SaveStore::~SaveStore() = default;

bool SaveStore::Exists() const { return !_document->values.empty(); }

bool SaveStore::HasFile(std::string_view name) const { return !_folder.empty() && IsThere(PathOf(name)); }

void SaveStore::Delete() {
    _document->values = Json::Value::object();
    if (_folder.empty() || SetDamagedAside()) return;
    std::error_code ignored;
    for (const std::string_view file : {kBackupFile, kSaveFile, kUnfinishedFile}) {
        std::filesystem::remove(PathOf(file), ignored);
    }
}

void SaveStore::Read(std::string_view key, const std::function<void(Fields&)>& transfer) const {
    if (const auto saved = _document->values.find(key); saved != _document->values.end()) Json::Read(*saved, transfer);
}

void SaveStore::Write(std::string_view key, const std::function<void(Fields&)>& transfer) {
    Json::Value value = Json::Write(transfer);
    Json::Value& saved = _document->values[key];
    KeepUnknownFields(saved, value);
    if (saved == value && !_behind) return;
    saved = std::move(value);
    const Batch ofOne(*this);
    _heldBack = !_folder.empty();
}

SaveStore::Batch::~Batch() {
    if (--_store._openBatches == 0 && std::exchange(_store._heldBack, false)) _store.Flush();
}

bool SaveStore::ReadFile(const std::string& file, Document& into) {
    if (!IsThere(file)) return false;
    if (ReadWhole(file, into)) return true;
    _damaged.push_back(file);
    return false;
}

// Only a file of the store's own making, and one that is whole, since the store writes nothing else there.
bool SaveStore::ReadUnfinished(Document& into) const {
    const std::string file = PathOf(kUnfinishedFile);
    return IsPlainFile(file) && ReadWhole(file, into);
}

// False unless the file holds one JSON object, which is then the document's.
bool SaveStore::ReadWhole(const std::string& file, Document& into) {
    std::string problem;
    std::optional<Json::Value> values = Json::Parse(Json::ReadFile(file).value_or(""), problem);
    if (!values || !values->is_object()) return false;
    into.values = std::move(*values);
    return true;
}

// A record found damaged is taken whole from the backup, whose fields were saved together, rather than mixed with it
// field by field. The files are set aside only by the next save, once the file that replaces them is whole: until then
// they still hold all there is.
void SaveStore::MendRecords(ReadSaved readSaved, const std::string& file, const Document* backup,
                            const std::string& backupFile) {
    Json::Value& values = _document->values;
    const auto soundInBackup = [&](const std::string& key) {
        return backup && backup->values.contains(key) && DamageOf(readSaved, key, backup->values.at(key)).empty();
    };

    bool backupDamaged = false;
    std::vector<std::string> missing;
    if (backup) {
        for (const auto& [key, kept] : backup->values.items()) {
            if (values.contains(key)) continue;
            if (soundInBackup(key)) {
                values[key] = kept;
                missing.push_back(key);
            } else {
                Log::Warning(Format("{0}: {1} is missing, and its backup holds it damaged: {2}", file, key,
                                    Describe(key, DamageOf(readSaved, key, kept))));
                backupDamaged = true;
            }
        }
    }
    if (!missing.empty()) {
        Log::Warning(Format("{0}: {1} {2} missing, and {3} taken from its backup", file, fmt::join(missing, ", "),
                            missing.size() > 1 ? "are" : "is", missing.size() > 1 ? "are" : "is"));
    }

    bool damaged = !missing.empty() || backupDamaged;
    for (auto saved = values.begin(); saved != values.end();) {
        const std::string key = saved.key();
        const bool backedUp = soundInBackup(key);
        const std::vector<Json::Problem> problems =
            DamageOf(readSaved, key, saved.value(), backedUp ? &backup->values.at(key) : nullptr);
        if (problems.empty()) {
            ++saved;
            continue;
        }
        damaged = true;
        if (backedUp) {
            Log::Warning(Format("{0}: {1}; {2} is taken from its backup", file, Describe(key, problems), key));
            saved.value() = backup->values.at(key);
            ++saved;
            continue;
        }
        const bool inBackup = backup && backup->values.contains(key);
        backupDamaged = backupDamaged || inBackup;
        Log::Warning(Format("{0}: {1}; {2}, so it reads as its defaults where it is damaged", file,
                            Describe(key, problems),
                            inBackup ? "its backup holds it damaged too"
                            : backup ? "its backup does not hold it"
                                     : "there is no backup"));
        saved = LeaveOutDamage(readSaved, key, saved.value()) ? std::next(saved) : values.erase(saved);
    }
    if (!damaged) return;

    _damaged.push_back(file);
    if (backupDamaged) _damaged.push_back(backupFile);
    Log::Warning(Format("{0} {1} set aside at the next save", fmt::join(_damaged, " and "),
                        backupDamaged ? "are both damaged, and are" : "is damaged, and is"));
}

// An error that would come again at every save is told once, and so is a folder that cannot be synced: when a save
// stands in place unsynced after one that was synced, or that was not in place.
void SaveStore::Flush() {
    const std::optional<std::string> text = Layout(_document->values);
    const bool wasUnsynced = !_unsynced.empty();
    bool written = false;
    const std::error_code error = text ? ReplaceFile(*text, written) : std::make_error_code(std::errc::file_too_large);
    if (error && !_behind) {
        const std::string why =
            text ? error.message()
                 : Format("the file would be larger than the {0} bytes that can be read back", Json::kMaxFileBytes);
        Log::Error(written ? Format("Progress is saved in {0} as {1}, which the next start reads, but it cannot take "
                                    "the place of {2}: {3}. The game goes on, and keeps trying.",
                                    _folder, kUnfinishedFile, kSaveFile, why)
                           : Format("Progress cannot be saved in {0}: {1}. The game goes on, and keeps trying.",
                                    _folder, why));
    }
    if (!error && !_unsynced.empty() && (!wasUnsynced || _behind)) {
        Log::Warning(
            Format("Progress is saved in {0}, but the folder {1} cannot be synced: {2}. Until it is, a power "
                   "cut could undo the save; the game syncs it again at each save.",
                   _folder, _unsynced.front(), _syncError.message()));
    }
    _behind = static_cast<bool>(error);
}

std::error_code SaveStore::Step(std::string_view name) const {
    return beforeEachStep ? beforeEachStep(name) : std::error_code();
}

// Each damaged file but `kept`, which still holds the newest values there are.
std::error_code SaveStore::SetDamagedAside(std::string_view kept) {
    for (auto damaged = _damaged.begin(); damaged != _damaged.end();) {
        if (*damaged == kept) {
            ++damaged;
        } else if (const std::error_code error = SetAside(*damaged); error && IsThere(*damaged)) {
            return error;
        } else {
            damaged = _damaged.erase(damaged);
        }
    }
    return {};
}

std::error_code SaveStore::SetAside(const std::string& path) const {
    int number = 1;
    while (HasFile(Format(kDamagedFile, number))) ++number;
    std::error_code error = Step(Format("set aside {0}", std::filesystem::path(path).filename().string()));
    if (!error) std::filesystem::rename(path, PathOf(Format(kDamagedFile, number)), error);
    return error;
}

// The folder and each that it makes to hold it, each made durable in the folder that holds it.
std::error_code SaveStore::MakeFolder() {
    std::error_code error;
    std::filesystem::path standing = _folder;
    while (!standing.empty() && !std::filesystem::exists(standing, error)) standing = standing.parent_path();
    if (standing == std::filesystem::path(_folder)) return {};
    if (error = Step("make the folder"); !error) std::filesystem::create_directories(_folder, error);
    if (error) return error;
    for (std::filesystem::path made = _folder; made != standing; made = made.parent_path()) {
        Sync(made.parent_path().string());
    }
    return {};
}

// Clears the way for the unfinished file. One that is whole is the newest progress there is, which a start reads: a
// save that stopped or failed before it took the file's place left it there, and it takes that place now, before the
// next is written. Any other file there is what a save left that stopped while writing it, and is removed; anything
// else that stands there, a link, a pipe or a folder, is set aside rather than written through or waited on.
std::error_code SaveStore::ClearUnfinished() {
    const std::string unfinished = PathOf(kUnfinishedFile);
    std::error_code error;
    const std::filesystem::file_type standing = std::filesystem::symlink_status(unfinished, error).type();
    if (standing == std::filesystem::file_type::not_found) return {};
    if (error) return error;
    if (standing != std::filesystem::file_type::regular) {
        Log::Warning(Format("{0} is not a file of the game's own, and is set aside", unfinished));
        return SetAside(unfinished);
    }
    if (Document whole; ReadWhole(unfinished, whole)) return PutInPlace();
    if (error = Step(Format("remove {0}", kUnfinishedFile)); !error) std::filesystem::remove(unfinished, error);
    return error;
}

// The unfinished file, whole, takes the file's place: the damaged files are set aside and the file becomes the backup,
// each in one rename, and the folder is synced last, so that the renames outlast a power cut. A step that fails leaves
// the unfinished file whole, which a start reads and the next save puts in place.
std::error_code SaveStore::PutInPlace() {
    const std::string unfinished = PathOf(kUnfinishedFile);
    const std::string file = PathOf(kSaveFile);
    std::error_code error = SetDamagedAside(unfinished);  // where it is damaged, its values were mended when read
    if (!error && IsThere(file)) {
        if (error = Step(Format("rename {0} to {1}", kSaveFile, kBackupFile)); !error) {
            std::filesystem::rename(file, PathOf(kBackupFile), error);
        }
    }
    if (!error) error = Step(Format("rename {0} to {1}", kUnfinishedFile, kSaveFile));
    if (!error) std::filesystem::rename(unfinished, file, error);
    if (error) return error;
    std::ranges::replace(_damaged, unfinished, file);
    Sync(_folder);
    return {};
}

// What was renamed or made in `folder` stands whether or not the sync succeeds; where it fails, the folder is synced
// again at each save until it is.
void SaveStore::Sync(const std::string& folder) {
    std::error_code error = Step(folder == _folder ? "sync the folder" : "sync the folder that holds it");
    if (!error) error = SyncFolder(folder);
    if (!error) {
        std::erase(_unsynced, folder);
    } else if (std::ranges::find(_unsynced, folder) == _unsynced.end()) {
        if (_unsynced.empty()) _syncError = error;
        _unsynced.push_back(folder);
    }
}

// A save first syncs what earlier saves could not, and puts in place an unfinished file that they left whole. The new
// file is then written whole and synced beside the others before any of them is touched, and takes the file's place. A
// write that fails, on a full disk say, leaves the files as they were; a rename that fails leaves the new file whole
// beside them (`written`), where the next start reads it.
std::error_code SaveStore::ReplaceFile(std::string_view text, bool& written) {
    for (const std::string& folder : std::vector(_unsynced)) Sync(folder);
    std::error_code error = MakeFolder();
    if (!error) error = ClearUnfinished();
    if (error) return error;
    const std::string unfinished = PathOf(kUnfinishedFile);
    error = Step(Format("write {0}", kUnfinishedFile));
    if (!error) error = WriteNew(unfinished, text, [&] { return Step(Format("sync {0}", kUnfinishedFile)); });
    if (error) {
        std::error_code ignored;
        if (IsPlainFile(unfinished)) std::filesystem::remove(unfinished, ignored);
        return error;
    }
    written = true;
    return PutInPlace();
}

std::string SaveStore::PathOf(std::string_view file) const { return Format("{0}/{1}", _folder, file); }

}  // namespace Engine
