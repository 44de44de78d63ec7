#pragma once

namespace Content {

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kCoreScene = "Core";

// Makes every template and scene of the game known to the running engine. Nothing is built until it is asked for.
void RegisterAll();

}  // namespace Content
