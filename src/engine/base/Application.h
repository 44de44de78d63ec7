#pragma once

#include <string>
#include <string_view>

#include "engine/base/Facility.h"

namespace Engine {

class Fields;

// What the program that runs the engine says about itself. Fixed for the run.
struct ApplicationInfo {
    std::string productName;
    std::string resourceFolder;  // holds assets/ and fonts/; the Runtime fills in the executable's folder if empty
    std::string dataFolder;      // the user's own files; if empty, nothing outlasts the run
    bool debugBuild = false;
    // Reads a saved value as the kind that its key holds, or returns false for a key it does not know. With it, the
    // save store finds what is damaged in its files before anything is loaded or saved.
    bool (*readSaved)(std::string_view key, Fields& fields) = nullptr;
};

inline const ApplicationInfo& Application() { return Facility<ApplicationInfo>(); }

}  // namespace Engine
