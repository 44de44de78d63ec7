/*
 * Creates the folder on construction and deletes it on destruction.
 */
#include "engine/base/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code ignored;
    _path = std::filesystem::temp_directory_path(ignored) / "ridgewatch-XXXXXX";
    // mkdtemp overwrites the X's in place; an empty path tells the destructor to skip removal.
    if (!mkdtemp(_path.data())) _path.clear();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
