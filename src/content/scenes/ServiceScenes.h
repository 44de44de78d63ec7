#pragma once

#include "engine/scene/Object.h"

namespace Content {

// For the start-up scene: the title picture, and what must be there before the publisher is ready or last from the
// first frame on: the ad service, the remote variant, the providers' screens and the sound.
void AddStartupServices(Engine::Object& sceneRoot);

// For "Core": the review request and the watch on the connection.
void AddCoreServices(Engine::Object& sceneRoot);

}  // namespace Content
