#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

namespace Engine {

// Something wrong in an asset. Each is also logged as an error when it is found.
struct AssetProblem {
    std::string file;   // below the assets folder, such as "levels/Farm1.json"
    std::string field;  // such as "lanes[2].speed"; empty for the file as a whole
    std::string text;
};

// The files of the assets folder, and the records read from them in this run. Most code needs only the functions below.
class AssetLibrary {
public:
    using Reader = std::shared_ptr<const void> (*)(Fields&);

    AssetLibrary();

    // Serves `json` as the asset `path` from now on, whether or not there is such a file.
    void Provide(std::string_view path, std::string json);

    std::shared_ptr<const void> Load(std::string_view path, std::type_index type, Reader read);
    std::optional<std::string> ReadFile(std::string_view file) const;
    bool HasFile(std::string_view file) const;
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // For checkers: the assets of one kind that have been read, by path, and the files that nothing has asked for.
    template <class T>
    std::map<std::string, Asset<T>> Loaded() const {
        std::map<std::string, Asset<T>> assets;
        for (const auto& [path, entry] : _loaded) {
            if (entry.asset && entry.type == typeid(T)) assets[path] = std::static_pointer_cast<const T>(entry.asset);
        }
        return assets;
    }
    std::vector<std::string> UnreadFiles() const;

    // Notes and logs a problem.
    void Report(AssetProblem problem);
    const std::vector<AssetProblem>& Problems() const { return _problems; }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };

    std::shared_ptr<const void> Read(const std::string& file, Reader read);

    std::string _folder;
    std::map<std::string, std::string, std::less<>> _provided;  // by file
    std::map<std::string, Entry, std::less<>> _loaded;          // by path
    std::vector<AssetProblem> _problems;
    int _depth = 0;  // assets being read, each named by the one before
};

AssetLibrary& Assets();

// The record in "<path>.json", read on first use and shared from then on. Empty, with a logged error, when the file is
// missing or not JSON, or when a required field or a check fails; any other bad field is logged and keeps its default.
template <Record T>
Asset<T> LoadAsset(std::string_view path) {
    return std::static_pointer_cast<const T>(Assets().Load(path, typeid(T), [](Fields& fields) {
        auto record = std::make_shared<T>();
        return fields.Transfer(*record) ? std::shared_ptr<const void>(std::move(record)) : nullptr;
    }));
}

template <Record T>
Asset<T> LoadReferencedAsset(std::string_view path) {
    return LoadAsset<T>(path);
}

// The names, without folder or extension and in alphabetical order, of the files in a folder such as "levels".
inline std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension = ".json") {
    return Assets().List(folder, extension);
}

// The bytes of a file such as "icons/coin.svg"; nothing when there is none.
inline std::optional<std::string> ReadAssetFile(std::string_view file) { return Assets().ReadFile(file); }

}  // namespace Engine
