#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Stamp.h"

namespace Engine {

class Camera;

// How a stamp is coloured.
struct StampPaint {
    Color color;
    bool glows = true;   // otherwise it is as bright as the day or as dark as the night
    float additive = 0;  // 0 covers what is behind it, 1 only adds light to it
};

// Stamps are drawn layer by layer in this order.
enum class StampLayer { Decals, Effects, Gizmos, Screen };

// What drawables hand their shapes to. It culls and batches them, and keeps its memory from frame to frame.
class DrawListBuilder {
public:
    const DrawList& Build();

    // A quick look, to save the work of a mesh: false only if neither the sphere nor its shadow is in view.
    bool MayShow(Vec3 center, float radius) const;
    void AddMesh(const SharedMesh& mesh, const Mat4& localToWorld, const Material& material, bool castShadows);
    void AddLamp(const Lamp& lamp);

    // `right` and `up` reach from the centre to the middles of two sides.
    void AddStamp(StampLayer layer, Stamp stamp, Vec3 center, Vec3 right, Vec3 up, const StampPaint& paint);
    // A band with soft sides. `side` reaches from its middle line to its edge.
    struct BandEnd {
        Vec3 center;
        Vec3 side;
        StampPaint paint;
    };
    void AddBand(StampLayer layer, const BandEnd& from, const BandEnd& to);

    Vec3 Eye() const { return _list.eye; }
    Vec3 ViewRight() const { return _viewRight; }
    Vec3 ViewUp() const { return _viewUp; }

private:
    using Quad = std::array<StampVertex, 4>;

    struct RecentBatch {
        const Mesh* mesh = nullptr;
        std::size_t index = 0;  // in its pass
    };
    static constexpr std::size_t kRecentBatches = 64;  // per pass; more than the parts of any figure

    void Reset();
    void SetLighting();
    void SetView(const Camera& camera);
    void FitShadows();
    void AddShadow(const SharedMesh& mesh, const Mat4& localToWorld, Vec3 center, Vec3 halfSize);
    MeshInstance& AddInstance(Pass pass, const SharedMesh& mesh, const Mat4& localToWorld);
    bool Shows(StampLayer layer, Vec3 center, float radius) const;
    std::array<std::uint8_t, 4> Premultiply(const StampPaint& paint) const;
    void DropEmptyBatches();
    void ChooseLamps();
    void OrderStamps();

    DrawList _list;
    Frustum _frustum;
    bool _hasView = false;
    Vec3 _viewRight{1, 0, 0};
    Vec3 _viewUp{0, 1, 0};
    Vec3 _viewForward{0, 0, 1};
    Vec3 _stampLight{1};
    std::array<std::unordered_map<const Mesh*, std::size_t>, kPassCount> _batchIndices;
    // The parts of one kind of figure come round again and again, so each pass remembers where its latest meshes
    // went, and the map is seldom asked more than once a frame about a mesh.
    std::array<std::array<RecentBatch, kRecentBatches>, kPassCount> _recentBatches{};
    std::array<std::vector<Quad>, 4> _quads;                  // by layer
    std::vector<std::pair<float, std::size_t>> _effectOrder;  // minus the depth, and the index
};

}  // namespace Engine
