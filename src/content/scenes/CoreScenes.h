#pragma once

namespace Content {

// The start-up scene, and "Core" with the managers that last for the whole run.
void RegisterCoreScenes();

}  // namespace Content
