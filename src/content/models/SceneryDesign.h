/*
 * Declares the record for one piece of scenery, a named still shape with optional moving parts,
 * and the functions that return each themed list.
 */
#pragma once

#include "content/models/Construction.h"
#include "content/models/MovingPart.h"

namespace Content::Models {

struct SceneryDesign {
    // Only a pointer is held, so the text must outlive the design; a string literal does.
    const char* name;
    Engine::Shape shape;
    std::vector<MovingPart> moving{};
};

std::vector<SceneryDesign> NatureScenery();
std::vector<SceneryDesign> FarmScenery();
std::vector<SceneryDesign> DesertScenery();
std::vector<SceneryDesign> HarbourScenery();
std::vector<SceneryDesign> BaseScenery();

}  // namespace Content::Models
