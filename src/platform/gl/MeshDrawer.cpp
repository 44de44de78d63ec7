/*
 * Turns a pass's batches into draw calls in two ways. A big batch gets one instanced call on a
 * mesh that is uploaded once and cached, with only its instances streamed; merged batches are
 * moved into world space on the processor and go out together after the loop, whatever their place
 * in the list. Both ways fill the same shader inputs. The cache is keyed by address, so
 * ForgetDeadMeshes has to run before a new mesh can turn up at a dead one's address.
 */
#include "platform/gl/MeshDrawer.h"

namespace Platform {

using namespace Engine;

namespace {

// Shader inputs.
constexpr GLuint kFirstRowInput = 3;
constexpr GLuint kFirstPaintInput = 6;

void SetVertexInputs(std::size_t stride) {
    SetAttribute(0, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, stride, offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_FLOAT, stride, offsetof(Vertex, color));
}

// A divisor of 0 steps the paint on with the vertex, 1 with the instance; `start` is where the
// paint lies within one element.
void SetPaintInputs(std::size_t stride, std::size_t start, GLuint divisor) {
    GLuint input = kFirstPaintInput;
    for (const std::size_t field :
         {offsetof(InstancePaint, color), offsetof(InstancePaint, overlay), offsetof(InstancePaint, traits)}) {
        SetAttribute(input++, 4, GL_UNSIGNED_BYTE, stride, start + field, divisor);
    }
}

}  // namespace

MeshDrawer::MeshDrawer() {
    glBindVertexArray(_mergedLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _mergedVertexBuffer);
    SetVertexInputs(sizeof(MergedVertex));
    SetPaintInputs(sizeof(MergedVertex), offsetof(MergedVertex, paint), 0);
    glBindVertexArray(0);
}

DrawStats MeshDrawer::Draw(const std::vector<MeshBatch>& batches) {
    DrawStats stats;
    _mergedVertices.clear();
    _mergedIndices.clear();
    for (const MeshBatch& batch : batches) {
        if (batch.IsMerged()) {
            Merge(batch);
            continue;
        }
        const UploadedMesh& mesh = Uploaded(batch.mesh);
        glBindVertexArray(mesh.layout);
        // The layout remembers the buffer's name and offsets, so new contents need no new
        // attribute setup.
        Upload(GL_ARRAY_BUFFER, mesh.instances, batch.instances, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.instances.size()));
        stats += {1, batch.Triangles()};
    }
    if (!_mergedIndices.empty()) {
        DrawMerged();
        stats += {1, static_cast<int>(_mergedIndices.size() / 3)};
    }
    return stats;
}

void MeshDrawer::ForgetDeadMeshes() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

const MeshDrawer::UploadedMesh& MeshDrawer::Uploaded(const SharedMesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.get());
    UploadedMesh& uploaded = entry->second;
    if (isNew) {
        uploaded.source = mesh;
        // Bound first, as a layout records the index buffer bound while it is current; Draw relies
        // on that to find the indices.
        glBindVertexArray(uploaded.layout);
        Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, mesh->indices, GL_STATIC_DRAW);
        Upload(GL_ARRAY_BUFFER, uploaded.vertices, mesh->vertices, GL_STATIC_DRAW);
        SetVertexInputs(sizeof(Vertex));
        glBindBuffer(GL_ARRAY_BUFFER, uploaded.instances);
        for (GLuint row = 0; row < 3; ++row) {
            SetAttribute(kFirstRowInput + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4), 1);
        }
        SetPaintInputs(sizeof(MeshInstance), offsetof(MeshInstance, paint), 1);
    }
    return uploaded;
}

void MeshDrawer::Merge(const MeshBatch& batch) {
    for (const MeshInstance& instance : batch.instances) {
        // Taken before this instance's vertices are added: with 24 held already, index 5 becomes
        // 29.
        const auto first = static_cast<std::uint32_t>(_mergedVertices.size());
        for (const std::uint32_t index : batch.mesh->indices) _mergedIndices.push_back(first + index);

        // The three rows become a matrix of four columns. The 0 after the normal keeps the
        // translation out of it.
        const glm::mat4x3 toWorld = glm::transpose(glm::mat3x4(instance.rows[0], instance.rows[1], instance.rows[2]));
        for (const Vertex& vertex : batch.mesh->vertices) {
            _mergedVertices.push_back(
                {{toWorld * Vec4(vertex.position, 1), toWorld * Vec4(vertex.normal, 0), vertex.color}, instance.paint});
        }
    }
}

void MeshDrawer::DrawMerged() {
    glBindVertexArray(_mergedLayout);
    Upload(GL_ARRAY_BUFFER, _mergedVertexBuffer, _mergedVertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _mergedIndexBuffer, _mergedIndices, GL_STREAM_DRAW);
    // The vertices are in place already and the merged layout has no arrays for the row inputs, so
    // constant rows of the identity matrix serve instead.
    const Mat4 inPlace(1);
    for (int row = 0; row < 3; ++row) glVertexAttrib4fv(kFirstRowInput + row, &inPlace[row].x);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_mergedIndices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace Platform
