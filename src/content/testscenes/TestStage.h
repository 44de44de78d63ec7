#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/screens/Widgets.h"

// What the test scenes are put together from.
namespace Content {

// Adds an event system and a canvas with a title. Gives the canvas's safe area, whose parent covers the screen.
Engine::Object& AddTestScreen(Engine::Object& scene, std::string title, Engine::Color backdrop = Engine::kClear);

struct TestAction {
    std::string name;       // the control's, and its text
    Engine::Callback call;  // may hold references to anything that lasts as long as the scene
};

// A row of up to four buttons. Row 0 is just above the ad banner, and later ones lie higher.
void AddActionRow(Engine::Object& screen, int row, Engine::Color color, const std::vector<TestAction>& actions);

// Adds a meadow that is open round the origin, and a camera that looks down on `width` metres of it.
void AddTestField(Engine::Object& scene, float width);

// Puts a copy of a registered template on the ground at (x, z), turned towards the camera.
Engine::Object& Stand(Engine::Object& parent, std::string_view templateName, Engine::Vec2 at);

}  // namespace Content
