#pragma once

#include "ui/endlevel/GoldUI.h"

namespace Content {

// The screen of a won level, in a parent that covers the screen. The caller tells it where its coins land.
UI::GoldUI& AddLevelCompleteScreen(Engine::Object& parent);

// The balance, at the top left. Gives its coin.
Engine::Image& AddGoldCounter(Engine::Object& parent);

}  // namespace Content
