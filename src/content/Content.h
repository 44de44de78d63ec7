#pragma once

namespace Content {

inline constexpr const char* kStartupScene = "Startup";

// Makes every template and scene of the game known to the running engine. Nothing is built until it is asked for.
void RegisterAll();

}  // namespace Content
