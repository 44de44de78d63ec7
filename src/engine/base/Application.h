#pragma once

#include <string>

#include "engine/base/Facility.h"

namespace Engine {

// What the program that runs the engine says about itself. Fixed for the run.
struct ApplicationInfo {
    std::string productName;
    std::string resourceFolder;  // holds assets/ and fonts/; the Runtime fills in the executable's folder if empty
    std::string dataFolder;      // the user's own files; if empty, nothing outlasts the run
    bool debugBuild = false;
};

inline const ApplicationInfo& Application() { return Facility<ApplicationInfo>(); }

}  // namespace Engine
