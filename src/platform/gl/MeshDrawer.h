#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/gl/GlObjects.h"

namespace Platform {

// Draws the batches of a pass with whatever program is in use: each big batch instanced, and all small ones moved
// into place on the processor and sent as one mesh.
class MeshDrawer {
public:
    MeshDrawer();

    Engine::DrawStats Draw(const std::vector<Engine::MeshBatch>& batches);

    // Frees the buffers of meshes that no longer exist. Call it before each frame.
    void ForgetDeadMeshes();

private:
    struct UploadedMesh {
        std::weak_ptr<const Engine::Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GlBuffer instances;
    };

    struct MergedVertex {
        Engine::Vertex vertex;
        Engine::InstancePaint paint;
    };

    const UploadedMesh& Uploaded(const Engine::SharedMesh& mesh);
    void Merge(const Engine::MeshBatch& batch);
    void DrawMerged();

    std::unordered_map<const Engine::Mesh*, UploadedMesh> _meshes;
    std::vector<MergedVertex> _mergedVertices;
    std::vector<std::uint32_t> _mergedIndices;
    GlVertexArray _mergedLayout;
    GlBuffer _mergedVertexBuffer;
    GlBuffer _mergedIndexBuffer;
};

}  // namespace Platform
