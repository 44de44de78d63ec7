#pragma once

#include "engine/scene/Object.h"

namespace Content {

// What stops or covers a level. Each parent covers the screen.

void AddPauseButton(Engine::Object& parent);
void AddPauseMenu(Engine::Object& parent);
void AddNoConnectionPopup(Engine::Object& parent);
void AddCurtain(Engine::Object& parent);

}  // namespace Content
