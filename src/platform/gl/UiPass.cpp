/*
 * Keeps a GL copy of the interface's atlas and draws the whole interface in one call. Before
 * drawing, entries the texture lacks are painted on the processor and sent with their smaller
 * levels. A brush number in the vertices then makes the fragment shader draw a rounded box, a
 * distance field or a picture. Colours are multiplied by their opacity in both the texels and the
 * vertices.
 */
#include "platform/gl/UiPass.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"

namespace Platform {
using namespace Engine;

namespace {

// Depth is fixed at 0, but w is passed on, so tilted panels get perspective-correct interpolation.
constexpr const char* kUiVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec2 edgeAndBrush;
layout(location = 4) in vec4 color;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vEdgeAndBrush;

void main() {
    gl_Position = vec4(position.xy, 0.0, position.w);
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vShape = shape;
    vEdgeAndBrush = edgeAndBrush;
}
)";

// For a box, vUv is measured from its centre, and vShape holds half its size, the corner radius
// and, if above 0, the width of an outline. With a half size of 50 by 20 and a radius of 5, the
// point (50, 0) gives 5 + 0 - 5 = 0, right on the rim, and is half covered. With an outline of 2,
// a point 1 inside stays at -1 and is drawn, while one 3 inside becomes +1 and is left out. For a
// distance field, `edge` is the value at which coverage is one half.
constexpr const char* kUiFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vEdgeAndBrush;
out vec4 result;

// The brush is the same all over a triangle, so derivatives are sound inside the branches.
void main() {
    float edge = vEdgeAndBrush.x;
    if (vEdgeAndBrush.y > 1.5) {
        vec2 corner = abs(vUv) - vShape.xy + vShape.z;
        float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
        if (vShape.w > 0.0) outside = max(outside, -outside - vShape.w);
        float blur = max(length(fwidth(vUv)) * 0.9, edge);
        result = vColor * smoothstep(-0.5, 0.5, -outside / blur);
    } else if (vEdgeAndBrush.y > 0.5) {
        float field = texture(atlas, vUv, -1.0).a;
        float blur = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
        result = vColor * clamp(0.5 + (field - edge) / blur, 0.0, 1.0);
    } else {
        result = vColor * texture(atlas, vUv, -0.5);
    }
}
)";

// An atlas entry with its margins, its colours multiplied by their opacity.
struct AtlasPatch {
    using Texel = std::array<std::uint8_t, 4>;

    int width;
    int height;
    // Starts out all zero, so margins and unpainted texels are transparent. It is sized from width
    // and height, which therefore have to be declared before it.
    std::vector<Texel> texels = std::vector<Texel>(static_cast<std::size_t>(width) * height);

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    Texel& Inside(int x, int y) { return At(x + UiAtlas::kMargin, y + UiAtlas::kMargin); }
};

void PaintSvg(const AtlasEntry& entry, AtlasPatch& patch) {
    using Source = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Source source(SDL_RWFromConstMem(entry.svg.data(), static_cast<int>(entry.svg.size())), SDL_RWclose);
    const Surface picture(IMG_LoadSizedSVG_RW(source.get(), entry.width, entry.height), SDL_FreeSurface);
    // The patch stays transparent and is still uploaded, so a bad picture leaves a blank instead
    // of stopping the atlas.
    if (!picture) return Log::Error(Format("Cannot draw a picture: {0}", IMG_GetError()));

    // The picture may come back in another size than the entry's, so only the part they share is
    // copied. Rows are found by pitch, as they can be padded.
    for (int y = 0; y < std::min(entry.height, picture->h); ++y) {
        const auto* rgba = static_cast<const std::uint8_t*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch;
        for (int x = 0; x < std::min(entry.width, picture->w); ++x, rgba += 4) {
            const auto weighted = [rgba](int channel) {
                // A channel of 200 at opacity 128 becomes 100.
                return static_cast<std::uint8_t>(rgba[channel] * rgba[3] / 255);
            };
            patch.Inside(x, y) = {weighted(0), weighted(1), weighted(2), rgba[3]};
        }
    }
}

// Expects one distance per texel, row by row. All four channels get it, though the shader reads
// only alpha.
void PaintDistances(const AtlasEntry& entry, AtlasPatch& patch) {
    auto distance = entry.distances.begin();
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) patch.Inside(x, y).fill(*distance++);
    }
}

AtlasPatch Halved(AtlasPatch& patch) {
    AtlasPatch half{patch.width / 2, patch.height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const auto at = [&](int dx, int dy) { return patch.At(2 * x + dx, 2 * y + dy)[channel]; };
                // The 2 rounds to the nearest value: 1, 1, 0, 0 gives 1, where plain division
                // would give 0. As colours are already weighted by opacity, clear texels don't
                // tint their neighbours.
                half.At(x, y)[channel] = static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
        }
    }
    return half;
}

// Each entry brings its own smaller levels: having GL redo those of the whole atlas would drop a frame.
void UploadEntry(const AtlasEntry& entry) {
    AtlasPatch patch{UiAtlas::Boxed(entry.width), UiAtlas::Boxed(entry.height)};
    (entry.svg.empty() ? PaintDistances : PaintSvg)(entry, patch);
    for (int level = 0; level < UiAtlas::kLevels; ++level) {
        if (level > 0) patch = Halved(patch);
        // The corner shrinks along with the patch: one at 64 goes to 32 at level 1.
        glTexSubImage2D(GL_TEXTURE_2D, level, (entry.x - UiAtlas::kMargin) >> level,
                        (entry.y - UiAtlas::kMargin) >> level, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.texels.data());
    }
}

}  // namespace

UiPass::UiPass() : _program("", kUiVertexShader, kUiFragmentShader) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, shape));
    // Two floats are read from `edge` on, so the brush has to follow it directly in UiVertex.
    SetAttribute(3, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, edge));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);

    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, UiAtlas::kLevels, GL_RGBA8, UiAtlas::kWidth, UiAtlas::kHeight);
    SetSampling(GL_CLAMP_TO_EDGE, false);
    // Comes after SetSampling so that this filter is the one that stands and the smaller levels
    // are used.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

DrawStats UiPass::Draw(const UiDrawList& list) {
    if (list.indices.empty()) return {};
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Writes to the bound texture, and before the draw, since this frame's vertices may already
    // point at new entries.
    UploadNewEntries(list.atlas);

    _program.Use();
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, list.vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices.size()), GL_UNSIGNED_INT, nullptr);
    return {1, list.Triangles()};
}

void UiPass::UploadNewEntries(const std::shared_ptr<const UiAtlas>& atlas) {
    // A different atlas starts again from its first entry. Holding on to the current one keeps its
    // address from being reused, so comparing pointers is enough. An entry already sent is not
    // sent again, so later changes to it would not show.
    if (atlas != _atlas) _uploaded = 0;
    _atlas = atlas;
    for (; _uploaded < atlas->Entries().size(); ++_uploaded) UploadEntry(atlas->Entries()[_uploaded]);
}

}  // namespace Platform
