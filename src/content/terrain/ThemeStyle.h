#pragma once

#include <string>
#include <vector>

#include "content/terrain/TerrainPlan.h"
#include "engine/math/Color.h"
#include "engine/render/Lighting.h"

namespace Content {

// The colours and the plants and buildings of one kind of country.
struct ThemeStyle {
    using Color = Engine::Color;
    using Names = std::vector<std::string>;

    Color ground;
    Color groundShift;  // what the ground drifts to from place to place
    std::vector<Color> patches;
    Color hilltop;
    Color cliff;
    float hillHeight = 0;  // metres

    Color road;
    Color rut;
    Color tuft;
    std::vector<Color> specks;  // flowers or pebbles

    Color beach;
    Color bank;
    Color shallows;
    Color deeps;

    Engine::Sky sky;
    Engine::Color nightAmbient;  // what makes this ground dark blue

    Names trees;
    Names shrubs;
    Names hillCover;
    float wooded = 0;  // 1 is a country of groves and forests
    Names floating;
    std::vector<Names> homesteads;  // each a main building and what stands round it
    std::vector<Cover> crops;
    std::string wayside;  // lines stretches of road
};

const ThemeStyle& StyleOf(Theme theme);

}  // namespace Content
