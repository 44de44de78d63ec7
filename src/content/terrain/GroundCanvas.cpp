#include "content/terrain/GroundCanvas.h"

#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kTileSize = 24;  // metres
constexpr float kLastTile = 6;   // the outermost tiles take all that lies beyond

// Keeps what lies beyond `limit` on the side that the sign of `side` gives.
GroundCanvas::Face CutAt(const GroundCanvas::Face& face, float limit, float side) {
    GroundCanvas::Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const GroundCanvas::Corner& from = face[i];
        const GroundCanvas::Corner& to = face[(i + 1) % face.size()];
        const bool fromKept = (from.shore - limit) * side >= 0;
        if (fromKept) kept.push_back(from);
        if (fromKept != ((to.shore - limit) * side >= 0)) {
            const float share = InverseLerp(from.shore, to.shore, limit);
            kept.push_back({Lerp(from.position, to.position, share), Lerp(from.color, to.color, share), limit});
        }
    }
    return kept;
}

}  // namespace

GroundCanvas::Face GroundCanvas::Between(const Face& face, float low, float high) {
    return CutAt(CutAt(face, low, 1), high, -1);
}

void GroundCanvas::Add(const Face& face) {
    if (face.size() < 3) return;
    const Vec3 origin = face[0].position;
    Vec3 area;
    for (std::size_t i = 2; i < face.size(); ++i)
        area += Cross(face[i - 1].position - origin, face[i].position - origin);
    if (Length(area) < 1e-4f) return;
    const bool flipped = area.y < 0;
    const Vec3 normal = glm::normalize(flipped ? -area : area);

    const Vec3 tile = glm::clamp(glm::floor(origin / kTileSize), -kLastTile - 1, kLastTile);
    Mesh& mesh = _tiles[{static_cast<int>(tile.x), static_cast<int>(tile.z)}];
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    if (first == 0) mesh.bounds = {origin, origin};
    for (const Corner& corner : face) {
        mesh.vertices.push_back({corner.position, normal, corner.color});
        mesh.bounds = mesh.bounds.Including(corner.position);
    }
    // Backwards, because Hang turns the whole list round.
    for (std::uint32_t last = first + 2; last < mesh.vertices.size(); ++last) {
        mesh.indices.insert(mesh.indices.end(), {first, flipped ? last - 1 : last, flipped ? last : last - 1});
    }
}

void GroundCanvas::Hang(Object& parent, Shading shading) && {
    for (auto& [place, mesh] : _tiles) {
        // What was painted last lies on top. Drawing it first spares the shading of what it hides.
        std::ranges::reverse(mesh.indices);
        auto& renderer = parent.AddChild("Tile").Add<MeshRenderer>();
        renderer.mesh = std::make_shared<const Mesh>(std::move(mesh));
        renderer.material.shading = shading;
        renderer.castShadows = false;
    }
}

}  // namespace Content
