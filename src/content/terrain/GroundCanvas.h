#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"

namespace Engine {
class Object;
}

namespace Content {

// Collects the faces of a wide surface into tiles, so that those out of view need not be drawn.
class GroundCanvas {
public:
    struct Corner {
        Engine::Vec3 position;
        Engine::Color color;
        float shore = 0;  // metres from the water's edge
    };
    using Face = std::vector<Corner>;

    // The part of a convex face whose distance from the shore lies between the two.
    static Face Between(const Face& face, float low, float high);

    // Adds a face, as a fan from its first corner, that shows from above whichever way round its corners run.
    void Add(const Face& face);

    // Gives `parent` a child for each tile.
    void Hang(Engine::Object& parent, Engine::Shading shading) &&;

private:
    std::map<std::pair<int, int>, Engine::Mesh> _tiles;
};

}  // namespace Content
