#pragma once

#include "engine/scene/Object.h"

namespace Content {

// What the local providers show, for the whole run and over everything else: the ad cards and banner, the privacy page
// and the review dialog.
void AddProviderScreens(Engine::Object& sceneRoot);

// The plate that stands in the banner's place before a level. It is inactive until the ad service shows it.
Engine::Object& AddCrossPromo(Engine::Object& parent);

}  // namespace Content
