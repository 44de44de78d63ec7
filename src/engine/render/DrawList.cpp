#include "engine/render/DrawList.h"

#include "engine/base/Facility.h"
#include "engine/render/DrawListBuilder.h"

namespace Engine {

namespace {

// Every batch with a call of its own is at least this big, so a frame's triangles also bound its draw calls.
constexpr int kTrianglesWorthACall = 900;

DrawStats PassStats(const std::vector<MeshBatch>& batches) {
    DrawStats stats;
    bool anyMerged = false;
    for (const MeshBatch& batch : batches) {
        stats += {batch.IsMerged() ? 0 : 1, batch.Triangles()};
        anyMerged = anyMerged || batch.IsMerged();
    }
    stats.drawCalls += anyMerged ? 1 : 0;
    return stats;
}

DrawStats StampStats(const std::vector<StampVertex>& corners) {
    return {corners.empty() ? 0 : 1, static_cast<int>(corners.size() / 2)};
}

}  // namespace

int MeshBatch::Triangles() const { return mesh->TriangleCount() * static_cast<int>(instances.size()); }

bool MeshBatch::IsMerged() const { return Triangles() < kTrianglesWorthACall; }

DrawStats DrawList::Stats() const {
    DrawStats stats = kPresenting;
    if (showsSky) stats += {1, 1};
    for (const std::vector<MeshBatch>& batches : passes) stats += PassStats(batches);
    stats += StampStats(stamps);
    stats += StampStats(screenStamps);
    return stats;
}

const DrawList& BuildDrawList() { return Facility<DrawListBuilder>().Build(); }

}  // namespace Engine
