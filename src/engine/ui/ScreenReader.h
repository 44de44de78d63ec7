#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

// What a player could see and touch now, for tools that play in a player's place. Each call walks every screen canvas.
namespace Engine {

class Object;

struct ReachableControl {
    std::string name;  // of its object
    Vec2 center;       // a screen point
};

// The controls that would answer a touch at their centre, from back to front.
std::vector<ReachableControl> ReachableControls();

// The centre of the topmost such control of that name.
std::optional<Vec2> FindReachableControl(std::string_view name);

// The screen rectangles of the objects that `wanted` picks, where they can be seen, from back to front.
std::vector<Rect> ShownRects(const std::function<bool(const Object&)>& wanted);

// What the labels on the screen read, without their effect tags, from back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Engine
