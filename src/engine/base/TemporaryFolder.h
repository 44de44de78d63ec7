#pragma once

#include <string>

namespace Engine {

// A new, empty folder that is removed with all that is in it. For tools and tests that need a data folder.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }  // empty if none could be made

private:
    std::string _path;
};

}  // namespace Engine
