/*
 * Draws quads from a list of corners, four to a quad, in a single indexed call. The constructor
 * paints the sheet and fixes the layout; Draw streams the corners and reuses one index buffer,
 * which grows when a list has more quads than it covers.
 */
#include "platform/gl/StampPass.h"

#include "engine/render/Stamp.h"
#include "platform/gl/Shaders.h"

namespace Platform {

using namespace Engine;

StampPass::StampPass() : _program("", Shaders::kStampVertex, Shaders::kStampFragment) {
    glBindTexture(GL_TEXTURE_2D, _sheet);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, StampSheet::kCount * StampSheet::kCellSize, StampSheet::kCellSize, 0, GL_RG,
                 GL_UNSIGNED_BYTE, StampSheet::Paint().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);  // coarser levels would mix neighbouring stamps
    SetSampling(GL_CLAMP_TO_EDGE, true);

    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(StampVertex), offsetof(StampVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(StampVertex), offsetof(StampVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(StampVertex), offsetof(StampVertex, color));
    glBindVertexArray(0);
}

DrawStats StampPass::Draw(const std::vector<StampVertex>& corners, const Mat4& projection) {
    // Leftover corners are not drawn: 10 corners make 2 quads.
    const std::size_t quads = corners.size() / 4;
    if (quads == 0) return {};
    _program.Use();
    _program.Set("projection", projection);
    glBindTexture(GL_TEXTURE_2D, _sheet);
    glBindVertexArray(_layout);
    // Needs the layout bound, as that is what records the index buffer. Doubling the count spares
    // a rebuild each time the list grows a little.
    if (quads > _indexedQuads) IndexQuads(quads * 2);
    Upload(GL_ARRAY_BUFFER, _vertices, corners, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    return {1, static_cast<int>(quads * 2)};
}

void StampPass::IndexQuads(std::size_t count) {
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < count * 4; first += 4) {
        // The second quad gets 4, 5, 6 and 4, 6, 7, so corners must be listed going round the
        // quad.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    _indexedQuads = count;
}

}  // namespace Platform
