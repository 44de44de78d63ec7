#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Fills an object with the audio manager, every bank in assets/sounds, the music, and the cues that answer the event
// hubs. The object should last for the whole run.
void BuildSoundStage(Engine::Object& stage);

}  // namespace Content
