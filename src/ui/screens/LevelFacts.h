#pragma once

#include "core/Enums.h"
#include "engine/base/Time.h"

namespace UI {

// What the screens need to know about the level that they frame.

int CurrentLevel();  // counted from 1
bool IsTutorialLevel();
Enums::MissionType CurrentMission();  // Defense where there is no battle

// How long after the level's start the camera has arrived, so that aiming and firing can begin.
Engine::Duration IntroDuration();

}  // namespace UI
