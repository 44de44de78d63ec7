#pragma once

namespace Content {

// Registers a scene for each file of assets/levels, named after the file.
void RegisterLevels();

}  // namespace Content
