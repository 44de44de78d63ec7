/*
 * Reads JSON records from the assets folder, or from texts provided in memory, and keeps each
 * result by path. Load looks in the cache and otherwise has Read fetch, parse and convert the
 * text; a record that names other assets comes back into Load from within its reader. The empty
 * cache entry made beforehand ends circles, and the depth counter ends long chains. Problems from
 * every stage go through Report.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <set>

#include "engine/assets/JsonFields.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

// Bounds the recursion through Load: 16 nested reads are carried out and a 17th is refused.
constexpr int kMaxChainOfAssets = 16;

std::string FileOfAsset(std::string_view path) { return Format("{0}.json", path); }

// Paths come from data files, which have no business outside the assets folder.
bool StaysInsideFolder(std::string_view file) { return file.find("..") == std::string_view::npos; }

}  // namespace

AssetLibrary& Assets() { return Facility<AssetLibrary>(); }

// The closing slash lets file names be appended directly.
AssetLibrary::AssetLibrary() : _folder(Application().resourceFolder + "/assets/") {}

void AssetLibrary::Provide(std::string_view path, std::string json) {
    _provided[FileOfAsset(path)] = std::move(json);
    // Forgetting the old result, even a failed one, makes the next Load read the new text. Holders
    // of the old record keep it.
    _loaded.erase(std::string(path));
}

std::shared_ptr<const void> AssetLibrary::Load(std::string_view path, std::type_index type, Reader read) {
    // A failed load is also known here: it gives an empty pointer again without reading the file
    // or reporting a second time.
    if (const auto known = _loaded.find(path); known != _loaded.end()) {
        if (known->second.type == type) return known->second.asset;
        Report({FileOfAsset(path), "", "has already been read as another kind of asset"});
        return nullptr;
    }
    // The entry stays empty while it is being read, so an asset that leads back to itself finds nothing.
    Entry& entry = _loaded.emplace(path, Entry{type, nullptr}).first->second;
    ++_depth;
    // Reading may add further entries to the map, but `entry` stays valid because std::map does
    // not move its elements.
    entry.asset = Read(FileOfAsset(path), read);
    --_depth;
    return entry.asset;
}

std::shared_ptr<const void> AssetLibrary::Read(const std::string& file, Reader read) {
    if (_depth > kMaxChainOfAssets) {
        Report({file, "", "ends too long a chain of assets that name each other"});
        return nullptr;
    }
    // This wording stands when there is no text at all, since Parse is then not called.
    std::string problem = "is missing, unreadable or too large";
    const std::optional<std::string> text = ReadFile(file);
    const std::optional<Json::Value> document = text ? Json::Parse(*text, problem) : std::nullopt;
    if (!document) {
        Report({file, "", problem});
        return nullptr;
    }
    std::shared_ptr<const void> asset;
    // Problems in single fields do not by themselves empty the asset; that is up to the reader,
    // which returns null to refuse the record.
    for (Json::Problem& found : Json::Read(*document, [&](Fields& fields) { asset = read(fields); })) {
        Report({file, std::move(found.field), std::move(found.text)});
    }
    return asset;
}

std::optional<std::string> AssetLibrary::ReadFile(std::string_view file) const {
    // A provided text wins over a file of the same name and needs no check of its path.
    if (const auto provided = _provided.find(file); provided != _provided.end()) return provided->second;
    return StaysInsideFolder(file) ? Json::ReadFile(_folder + std::string(file)) : std::nullopt;
}

bool AssetLibrary::HasFile(std::string_view file) const {
    std::error_code ignored;
    // With an error code, a failed file query counts as no file instead of throwing.
    return _provided.contains(file) ||
           (StaysInsideFolder(file) && std::filesystem::is_regular_file(_folder + std::string(file), ignored));
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and merges a provided file with its namesake on disk.
    std::set<std::string> names;
    const auto consider = [&](const std::filesystem::path& file) {
        if (file.extension() == extension) names.insert(file.stem());
    };
    std::error_code error;
    std::filesystem::directory_iterator entry(_folder + std::string(folder), error);
    for (; !error && entry != end(entry); entry.increment(error)) consider(entry->path());
    for (const auto& [file, text] : _provided) {
        // Only direct children count, as on disk: "levels/Farm1.json" belongs to "levels", written
        // without a closing slash.
        if (std::filesystem::path(file).parent_path() == folder) consider(file);
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> AssetLibrary::UnreadFiles() const {
    std::set<std::string> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(_folder, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        if (entry->path().extension() == ".json") files.insert(entry->path().lexically_relative(_folder));
    }
    for (const auto& [file, text] : _provided) files.insert(file);
    // Any path that Load was asked for counts as read, even if it failed. Files fetched through
    // ReadFile alone remain in the result.
    for (const auto& [path, loaded] : _loaded) files.erase(FileOfAsset(path));
    return {files.begin(), files.end()};
}

void AssetLibrary::Report(AssetProblem problem) {
    // Logging comes first, because the move below empties the strings.
    Log::Error(Format("{0}: {1}{2}{3}", problem.file, problem.field, problem.field.empty() ? "" : " ", problem.text));
    _problems.push_back(std::move(problem));
}

}  // namespace Engine
