#pragma once

#include <string>

#include "engine/scene/Object.h"

// Checks that no single file can make of itself. Each logs what it finds as errors.
namespace Tools {

// The pictures and sounds that the object and all below it name, active or not.
void CheckNamesIn(const Engine::Object& root);

// That the loaded scene is the kind of battle that the campaign takes it for.
void CheckMissionOf(const std::string& scene);

// The campaign, and every gun and troop that has been loaded.
void CheckSettings();

}  // namespace Tools
