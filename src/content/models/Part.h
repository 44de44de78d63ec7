#pragma once

#include <string>
#include <vector>

#include "engine/mesh/Shape.h"

namespace Engine {
class Object;
}

// Models are plain data, built on first use and shared from then on. Each faces +z with its origin on the ground, and
// every point is in metres in the model's own space unless it says otherwise.
namespace Content::Models {

// One rigid piece of a model. Its mesh is built round the pivot, so an object placed there turns it properly.
struct Part {
    std::string name;
    Engine::SharedMesh mesh;
    Engine::Vec3 pivot{0};
    Engine::Vec3 center{0};  // of the box round the mesh, from the pivot
    Engine::Vec3 size{0};    // of that box

    // Another copy, sharing the mesh and therefore its draw call.
    [[nodiscard]] Part At(Engine::Vec3 newPivot) const;
};

// Something that can be destroyed: how it looks whole, what stays behind, and the pieces that fly off.
struct Breakable {
    Part whole;
    Part remains;              // has no mesh if nothing stays
    std::vector<Part> pieces;  // box-like, each pivoting on its centre
};

// Makes a part from a shape drawn where it sits in the model.
Part MakePart(std::string name, const Engine::Shape& shape, Engine::Vec3 pivot = Engine::Vec3(0));

// Makes a part that pivots on its own centre, as a loose body does.
Part MakePiece(std::string name, const Engine::Shape& shape);

// Adds a child that is named after the part, stands at its pivot and draws its mesh. `parentPivot` is where the
// parent stands in the model, if it is a part itself.
Engine::Object& AddPart(Engine::Object& parent, const Part& part, Engine::Vec3 parentPivot = Engine::Vec3(0));

}  // namespace Content::Models
