/*
 * Draws a frame's shadow map, then its meshes and sky. DrawShadows fills a depth texture from the
 * light's side, and DrawSurfaces reads it while it shades the solid, ground, water, fading and
 * glowing batches. The two share GL state: DrawSurfaces sets neither depth test, depth writes nor
 * culling at its start, so it relies on DrawShadows having run before it in the same frame.
 * Between the two calls the caller has to bind the target framebuffer and set its viewport.
 */
#include "platform/gl/WorldPass.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Noise.h"
#include "platform/gl/Shaders.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int kGrainSize = 256;  // pixels
constexpr int kGrainUnit = 0;
constexpr int kShadowUnit = 1;
constexpr float kShadowOffset = 1.6f;  // shadow-map pixels by which a surface is lifted, so as not to shade itself

// Red is the ground's mottling, green the water's waves. Both tile.
std::vector<std::uint8_t> PaintGrain() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kGrainSize; ++y) {
        for (int x = 0; x < kGrainSize; ++x) {
            // Stretches `count` noise cells over the whole picture: with 13, pixel 128 falls at
            // 6.5. The same count is passed on to the noise, so that the pattern closes at the
            // edge.
            const auto bumps = [&](int count) {
                return Noise(Vec2(x, y) * (static_cast<float>(count) / kGrainSize), count);
            };
            // Sharpens the blend into patches: 0.46 becomes 0 and 0.54 becomes 1, so only a narrow
            // band is left between bare and covered.
            const float dabs = SmoothStep((0.6f * bumps(13) + 0.4f * bumps(37) - 0.46f) / 0.08f);
            // The weights add up to 1, so the byte cannot overflow while the noise stays within 0
            // to 1. Red has to be pushed before green.
            pixels.push_back(static_cast<std::uint8_t>(255 * (0.5f * dabs + 0.5f * bumps(97))));
            pixels.push_back(static_cast<std::uint8_t>(255 * (0.65f * bumps(11) + 0.35f * bumps(23))));
        }
    }
    return pixels;
}

GlProgram MeshProgram(Quality quality, const std::string& surface) {
    // The lamp limit reaches the shader from the same constant that sizes the arrays in SetLamps,
    // so the two cannot drift apart.
    const std::string prelude = "#define " + surface + "\n#define MAX_LAMPS " + std::to_string(DrawList::kMaxLamps) +
                                "\n#define SHADOW_TAPS " + (quality == Quality::Fine ? "4\n" : "1\n");
    return {prelude, Shaders::kMeshVertex, Shaders::kMeshFragment};
}

// Packs each lamp into three vectors, with the divisions done here once. A range of 10 is sent as
// 0.01. The list may hold at most kMaxLamps lamps, the length of the arrays.
void SetLamps(const GlProgram& program, const std::vector<Lamp>& lamps) {
    std::array<Vec4, DrawList::kMaxLamps> places;
    std::array<Vec4, DrawList::kMaxLamps> cones;
    std::array<Vec4, DrawList::kMaxLamps> colors;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const Lamp& lamp = lamps[i];
        places[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        cones[i] = {lamp.direction, lamp.cosOuter};
        // Cosines of 0.9 inside and 0.8 outside give a factor of 10. The floor keeps a cone with
        // equal angles from dividing by zero.
        colors[i] = {lamp.color, 1 / std::max(lamp.cosInner - lamp.cosOuter, 1e-5f)};
    }
    program.Set("lampCount", static_cast<int>(lamps.size()));
    program.Set("lampPlaces", places);
    program.Set("lampCones", cones);
    program.Set("lampColors", colors);
}

}  // namespace

// Needs a current GL context. Fine quality doubles the shadow map's side as well as taking four
// taps in place of one.
WorldPass::WorldPass(Quality quality)
    : _shadowSize(DrawList::kShadowGrid * (quality == Quality::Fine ? 4 : 2)),
      _shadowProgram("", Shaders::kShadowVertex, Shaders::kShadowFragment),
      _solidProgram(MeshProgram(quality, "SOLID")),
      _groundProgram(MeshProgram(quality, "GROUND")),
      _waterProgram(MeshProgram(quality, "WATER")),
      _skyProgram("", Shaders::kSkyVertex, Shaders::kSkyFragment) {
    glBindTexture(GL_TEXTURE_2D, _grain);
    // A row is 512 bytes, a multiple of GL's default alignment of 4, so no unpack setting is
    // needed. GL copies the pixels before the temporary vector dies.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, kGrainSize, kGrainSize, 0, GL_RG, GL_UNSIGNED_BYTE, PaintGrain().data());
    SetSampling(GL_REPEAT, quality == Quality::Fine);

    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _shadowSize, _shadowSize);
    SetSampling(GL_CLAMP_TO_EDGE, false);
    // Makes a lookup return the result of a depth comparison instead of the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

DrawStats WorldPass::DrawShadows(const DrawList& list) {
    _meshes.ForgetDeadMeshes();
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must come before the clear, which a depth mask left off by the last frame's DrawSurfaces
    // would turn into nothing.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glClear(GL_DEPTH_BUFFER_BIT);

    _shadowProgram.Use();
    _shadowProgram.Set("shadowProjection", list.shadowProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, against surfaces shading
    // themselves. It is switched off again below so that the visible surfaces are not shifted.
    glPolygonOffset(1.5f, 4);
    const DrawStats stats = _meshes.Draw(list.Batches(Pass::Shadow));
    glDisable(GL_POLYGON_OFFSET_FILL);
    return stats;
}

DrawStats WorldPass::DrawSurfaces(const DrawList& list) {
    const Color horizon = list.lighting.sky.horizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE0 + kGrainUnit);
    glBindTexture(GL_TEXTURE_2D, _grain);

    // What stands on top comes first, so that the pixels it hides are never shaded.
    DrawStats stats = DrawPass(list, Pass::Solid, _solidProgram);
    stats += DrawPass(list, Pass::Ground, _groundProgram);
    stats += DrawPass(list, Pass::Water, _waterProgram);
    // The sky has to be there before blending starts, since what fades or glows mixes with the
    // colour behind it.
    stats += DrawSky(list);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha. Over 0.8, a source of 0.2 with alpha 0.5
    // gives 0.6; with alpha 0 it simply adds and gives 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stats += DrawPass(list, Pass::Fading, _solidProgram);
    // Glowing batches are still tested against the depth of what was drawn before, but no longer
    // hide one another.
    glDepthMask(GL_FALSE);
    stats += DrawPass(list, Pass::Glowing, _solidProgram);
    glDisable(GL_CULL_FACE);
    return stats;
}

DrawStats WorldPass::DrawPass(const DrawList& list, Pass pass, const GlProgram& program) {
    if (list.Batches(pass).empty()) return {};
    const Lighting& lighting = list.lighting;
    const float shadowTexel = 1 / static_cast<float>(_shadowSize);
    program.Use();
    program.Set("viewProjection", list.viewProjection);
    program.Set("eye", list.eye);
    program.Set("time", list.time);
    program.Set("toSun", list.toSun);
    program.Set("sunColor", list.sunColor);
    program.Set("ambient", Rgb(lighting.ambientSky));
    program.Set("fogColor", Rgb(lighting.sky.horizon));
    // Sends the start and the inverse length: fog from 20 to 120 becomes (20, 0.01). The length
    // counts as at least 1, so equal ends do not divide by zero.
    program.Set("fog", Vec2(lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 1.0f)));
    program.Set("grain", kGrainUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("shadowProjection", list.shadowProjection);
    program.Set("shadowTexel", shadowTexel);
    // Turns shadow-map pixels into a length in the span's units: a 2048-pixel map over a span of
    // 64 gives 1.6 / 2048 * 64 = 0.05. The ground is not lifted.
    program.Set("shadowOffset", pass == Pass::Ground ? 0 : kShadowOffset * shadowTexel * list.shadowSpan);
    SetLamps(program, list.lamps);
    return _meshes.Draw(list.Batches(pass));
}

DrawStats WorldPass::DrawSky(const DrawList& list) {
    if (!list.showsSky) return {};
    _skyProgram.Use();
    _skyProgram.Set("clipToWorld", glm::inverse(list.viewProjection));
    _skyProgram.Set("eye", list.eye);
    _skyProgram.Set("zenith", Rgb(list.lighting.sky.zenith));
    _skyProgram.Set("horizon", Rgb(list.lighting.sky.horizon));
    // No vertex buffer is read, so the sky's vertex shader has to make the three corners itself.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return {1, 1};
}

}  // namespace Platform
