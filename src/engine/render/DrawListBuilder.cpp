/*
 * Turns the live world into one frame's draw list in a fixed order: lighting first, then the view,
 * whose frustum needs the fog distance, then the shadow map, which needs both the sun and the
 * frustum. Every drawable then calls back into the Add methods, which cull against that frustum
 * and file what remains into per-pass batches, lamps or quads. Once all have reported, unused
 * batches go, lamps are cut to the limit and quads are sorted into vertex lists. Batches and their
 * index maps outlive a frame, so both must change together.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/base/Prefetch.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {

constexpr float kLowestSun = 18;          // degrees; any lower and shadows would cross the whole field
constexpr float kShadowReach = 170;       // metres from the camera
constexpr float kShadowedHeight = 7;      // metres; surfaces up to this high receive shadows
constexpr float kShadowDepth = 250;       // metres along the sun's rays, either side of the world's origin
constexpr float kShadowSizeStep = 8;      // metres; the map's cover changes seldom, so its edges stay still
constexpr float kSmallCaster = 0.85f;     // metres of radius; a thing this small throws the shadow of a box
constexpr float kSmallCasterFill = 0.8f;  // of its bounds
constexpr float kFaintestShadow = 0.5f;   // opacity

// Dark, so that the moment between two levels does not flash.
constexpr Color kNothingToSee = Color::Hex(0x2B3A6B);

// Scaling by 255.99 and truncating lets 1 reach 255 without overflowing the byte; 0.5 gives 127.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255.99f); }

std::array<std::uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Any opacity below 1 moves a lit or unlit material out of the solid pass, while additive, ground
// and water ones keep their pass whatever their opacity.
Pass PassOf(const Material& material) {
    switch (material.shading) {
        case Shading::Lit: return material.color.a < 1 ? Pass::Fading : Pass::Solid;
        case Shading::Unlit: return material.color.a < 1 ? Pass::Glowing : Pass::Solid;
        case Shading::Additive: return Pass::Glowing;
        case Shading::Ground: return Pass::Ground;
        case Shading::Water: return Pass::Water;
    }
    return Pass::Solid;
}

// From -1 to 1 on every axis.
const SharedMesh& ShadowBox() {
    // One shared instance means one mesh address, so all small casters end up in a single batch.
    static const SharedMesh box = [] {
        Mesh mesh;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the x, y and z sides: corner 5 is binary 101 and
            // becomes (1, -1, 1).
            mesh.vertices.push_back({Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f});
        }
        // Two triangles a face, each counter-clockwise when seen from outside; keep that winding
        // when editing.
        mesh.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                        1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3};
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return box;
}

// Stamps lie side by side in one row, so u is squeezed into the stamp's own cell while v spans the
// full height: the stamp with value 2 at u 0.5 lands at 2.5 / kCount.
Vec2 SheetPoint(Stamp stamp, float u, float v) { return {(static_cast<float>(stamp) + u) / StampSheet::kCount, v}; }

void DrawAll(std::span<Drawable* const> drawables, DrawListBuilder& builder) {
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        // Prefetching runs in two stages because finding the owner means reading the drawable: the
        // drawable is requested eight places ahead and its owner four ahead, when the first
        // request has had time to arrive. Empty slots are skipped.
        if (i + 2 * kAhead < drawables.size()) {
            Prefetch(drawables[i + 2 * kAhead], sizeof(MeshRenderer));
            if (const Drawable* soon = drawables[i + kAhead]) Prefetch(&soon->Owner(), sizeof(Object));
        }
        if (drawables[i]) drawables[i]->Draw(builder);
    }
}

}  // namespace

const DrawList& DrawListBuilder::Build() {
    Reset();
    SetLighting();
    if (const Camera* camera = Camera::Main()) {
        SetView(*camera);
        FitShadows();
    } else {
        _list.lighting.sky.horizon = kNothingToSee;
    }
    // This runs without a camera too: the Add methods then turn away everything in the world, but
    // screen stamps still get through.
    DrawAll(Drawable::All(), *this);
    Gizmos::DrawAll(*this);
    DropEmptyBatches();
    ChooseLamps();
    OrderStamps();
    return _list;
}

// Instances are cleared but their batches stay, which keeps their memory and leaves the indices in
// _batchIndices correct for the coming frame.
void DrawListBuilder::Reset() {
    for (std::vector<MeshBatch>& batches : _list.passes) {
        for (MeshBatch& batch : batches) batch.instances.clear();
    }
    for (std::vector<Quad>& quads : _quads) quads.clear();
    for (auto& recent : _recentBatches) recent.fill({});  // the batches are reordered at the end of a build
    _list.lamps.clear();
    _list.showsSky = false;
    _list.time = static_cast<float>(Time::Now());
    _list.screenProjection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1.0f, 1.0f);
    _hasView = false;
}

void DrawListBuilder::SetLighting() {
    // The reference is to the list's own copy, so laying the atmosphere over it below leaves the
    // current lighting itself alone.
    Lighting& lighting = _list.lighting = Lighting::Current();
    const Light* sun = Light::Sun();
    const Vec3 toSun = sun ? -sun->Owner().Forward() : Vec3(0, 1, 0);
    // Rounding can push a unit vector's y just past 1, where asin would give NaN.
    float height = Degrees(std::asin(std::clamp(toSun.y, -1.0f, 1.0f)));
    float bearing = Degrees(std::atan2(toSun.x, toSun.z));
    _list.sunColor = sun ? Rgb(sun->color) * sun->intensity : Vec3(0);

    if (const Atmosphere* atmosphere = Atmosphere::Current()) {
        lighting = atmosphere->LaidOver(lighting);
        _list.sunColor *= Rgb(atmosphere->sunTint);
        height += atmosphere->sunLift;
        bearing += atmosphere->sunSwing;
    }
    // Clamping comes after the atmosphere's lift so that no mix escapes it. The lower limit keeps
    // toSun.y at about 0.31 or more, and shadow lengths are divided by it; the upper one keeps the
    // sun from standing parallel to the up axis, which would leave FitShadows a zero vector to
    // normalize.
    height = Radians(std::clamp(height, kLowestSun, 89.0f));
    bearing = Radians(bearing);
    _list.toSun = {std::sin(bearing) * std::cos(height), std::sin(height), std::cos(bearing) * std::cos(height)};
    // Stamps have no normal to light, so they share this one light, capped at 1 a channel: ambient
    // 0.4 with sun 1 makes 1.15 and ends as 1.
    _stampLight = glm::min(Rgb(lighting.ambientSky) + _list.sunColor * 0.75f, Vec3(1));
}

void DrawListBuilder::SetView(const Camera& camera) {
    const Object& eye = camera.Owner();
    _hasView = true;
    _viewRight = eye.Right();
    _viewUp = eye.Up();
    _viewForward = eye.Forward();
    _list.eye = eye.Position();
    _list.viewProjection = camera.Projection() * camera.View();
    _frustum = Frustum(_list.viewProjection, _list.eye, _viewForward, _list.lighting.fogEnd);
    // The sky can be left out when every corner of the view looks level or downwards.
    _list.showsSky = std::ranges::any_of(_frustum.CornerRays(), [](Vec3 ray) { return ray.y > 0; });
}

// Spreads the shadow map over the ground that is in view.
void DrawListBuilder::FitShadows() {
    // These two axes span the plane that faces the sun; across is horizontal, and along is already
    // of unit length because its factors are perpendicular unit vectors.
    const Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), -_list.toSun));
    const Vec3 along = glm::cross(-_list.toSun, across);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec3 ray : _frustum.CornerRays()) {
        for (const float level : {0.0f, kShadowedHeight}) {
            const float drop = std::max(_list.eye.y - level, 0.0f);
            // From 20 m up, a ray with y -0.5 meets level 0 after 40 times its length. A level or
            // rising ray would never meet it, so its divisor is held at 0.001 and the result is
            // cut to kShadowReach. The height is then set by hand, since a cut ray stops short of
            // the level.
            Vec3 point = _list.eye + ray * std::min(drop / std::max(-ray.y, 0.001f), kShadowReach);
            point.y = level;
            const Vec2 seenFromSun(glm::dot(point, across), glm::dot(point, along));
            low = glm::min(low, seenFromSun);
            high = glm::max(high, seenFromSun);
        }
    }
    // A span of 100 m becomes 13.51 steps, rounded up to 14, or 112 m. The added 0.01 gives even
    // an empty span one whole step, so the divisions by size below hold.
    const Vec2 size = glm::ceil((high - low) * 1.08f / kShadowSizeStep + 0.01f) * kShadowSizeStep;
    const Vec2 step = size / static_cast<float>(DrawList::kShadowGrid);
    // Snapping to whole grid parts, 112 / 512 or about 0.22 m here, makes the map jump by exact
    // texels as the camera moves.
    const Vec2 center = glm::round((low + high) * 0.5f / step) * step;
    // The matrix is written row by row and transposed because GLM stores columns. Depth falls
    // towards the sun: a point kShadowDepth along toSun from the origin gets -1.
    _list.shadowProjection =
        glm::transpose(Mat4(Vec4(across, -center.x) * (2 / size.x), Vec4(along, -center.y) * (2 / size.y),
                            Vec4(-_list.toSun / kShadowDepth, 0), Vec4(0, 0, 0, 1)));
    _list.shadowSpan = std::max(size.x, size.y);
}

// Tests one sphere that holds both the thing and its shadow down to height 0. With the centre at 3
// m, radius 1 and toSun.y 0.5, the shadow's path is 8 m long, so the sphere moves 4 m along the
// rays and grows to radius 5.
bool DrawListBuilder::MayShow(Vec3 center, float radius) const {
    const float halfShadow = std::max(center.y + radius, 0.0f) / _list.toSun.y / 2;
    return _hasView && _frustum.SeesSphere(center - _list.toSun * halfShadow, radius + halfShadow);
}

void DrawListBuilder::AddMesh(const SharedMesh& mesh, const Mat4& localToWorld, const Material& material,
                              bool castShadows) {
    if (!_hasView || !mesh || mesh->indices.empty() || material.color.a <= 0) return;
    const Vec3 center = localToWorld * Vec4(mesh->bounds.Center(), 1);
    const Vec3 extent = mesh->bounds.Size() * 0.5f;
    // Summing the absolute axes gives the world-aligned box round the turned mesh: a cube of half
    // size 1 turned 45 degrees about y gets about 1.41 in x and z.
    const Vec3 halfSize = glm::abs(Vec3(localToWorld[0])) * extent.x + glm::abs(Vec3(localToWorld[1])) * extent.y +
                          glm::abs(Vec3(localToWorld[2])) * extent.z;
    const Pass pass = PassOf(material);
    if (_frustum.SeesBox(center, halfSize)) {
        const bool additive = material.shading == Shading::Additive;
        const bool unlit = additive || material.shading == Shading::Unlit;
        AddInstance(pass, mesh, localToWorld).paint = {
            ToBytes(material.color), ToBytes(material.overlay), {ToByte(unlit), ToByte(additive)}};
    }
    // Stands outside the view test because a mesh out of sight can still throw a shadow into view.
    if (castShadows && pass != Pass::Glowing && material.color.a > kFaintestShadow) {
        AddShadow(mesh, localToWorld, center, halfSize);
    }
}

void DrawListBuilder::AddShadow(const SharedMesh& mesh, const Mat4& localToWorld, Vec3 center, Vec3 halfSize) {
    // The path from the mesh's top along the rays to height 0. Half of its level part shifts and
    // widens the box tested below, which stands between the ground and the top: a top at 3 m gives
    // middle height 1.5 and reach 1.5.
    const Vec3 cast = _list.toSun * (-std::max(center.y + halfSize.y, 0.0f) / _list.toSun.y);
    const Vec3 offGround(cast.x * 0.5f, 0, cast.z * 0.5f);
    const float top = (center.y + halfSize.y) * 0.5f;
    const Vec3 middle = Vec3(center.x, top, center.z) + offGround;
    const Vec3 reach = Vec3(halfSize.x, std::abs(top), halfSize.z) + glm::abs(offGround);
    if (_list.sunColor == Vec3(0) || !_frustum.SeesBox(middle, reach) ||
        glm::dot(center - _list.eye, _viewForward) > kShadowReach) {
        return;
    }
    const Vec3 extent = mesh->bounds.Size() * 0.5f;
    // Both sizes must be small: the mesh's own, and its size in the world, so that a small mesh
    // scaled up keeps its true shadow.
    if (glm::length(extent) < kSmallCaster && glm::length(halfSize) < 2 * kSmallCaster) {
        const Vec3 box = extent * kSmallCasterFill;
        // The box's corners would stick out of a round thing and mark it. Sunk along the sun's rays as far as the
        // ground allows, it throws the same shadow and shades nothing of its own.
        const float sink = std::clamp((center.y - halfSize.y) / _list.toSun.y, 0.0f, glm::length(box));
        AddInstance(Pass::Shadow, ShadowBox(),
                    Mat4(localToWorld[0] * box.x, localToWorld[1] * box.y, localToWorld[2] * box.z,
                         Vec4(center - _list.toSun * sink, 1)));
    } else {
        AddInstance(Pass::Shadow, mesh, localToWorld);
    }
}

// Finds the batch through a small table keyed by mesh address, and through the map on a miss. The
// mesh must not be null, and the returned reference holds only until the same batch gains another
// instance.
MeshInstance& DrawListBuilder::AddInstance(Pass pass, const SharedMesh& mesh, const Mat4& localToWorld) {
    const auto passIndex = static_cast<std::size_t>(pass);
    std::vector<MeshBatch>& batches = _list.passes[passIndex];
    // Meshes lie at least this far apart, so the bits below tell nothing.
    constexpr int kAlignmentBits = 4;
    RecentBatch& recent =
        _recentBatches[passIndex][(std::bit_cast<std::uintptr_t>(mesh.get()) >> kAlignmentBits) % kRecentBatches];
    if (recent.mesh != mesh.get()) {
        // The size before the push is the index that the new batch will take. The batch shares
        // ownership of the mesh, so its address cannot pass to another mesh while the map still
        // has it as a key.
        const auto [entry, isNew] = _batchIndices[passIndex].try_emplace(mesh.get(), batches.size());
        if (isNew) batches.push_back({mesh, {}});
        recent = {mesh.get(), entry->second};
    }
    MeshInstance& instance = batches[recent.index].instances.emplace_back();
    const Mat4 rows = glm::transpose(localToWorld);
    // The fourth row of an affine matrix is 0, 0, 0, 1 and is left out.
    instance.rows = {rows[0], rows[1], rows[2]};
    return instance;
}

void DrawListBuilder::DropEmptyBatches() {
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        std::vector<MeshBatch>& batches = _list.passes[pass];
        auto& indices = _batchIndices[pass];
        // Going backwards, whatever is swapped in from the end has already been checked and is in
        // use.
        for (std::size_t i = batches.size(); i-- > 0;) {
            if (batches[i].instances.empty()) {
                // Must come before the erase: when the empty batch is itself the last, this writes
                // its own entry, and the erase then removes it. The other way round, the entry
                // would come back.
                indices[batches.back().mesh.get()] = i;
                indices.erase(batches[i].mesh.get());
                std::swap(batches[i], batches.back());
                batches.pop_back();
            }
        }
    }
}

void DrawListBuilder::AddLamp(const Lamp& lamp) {
    if (_hasView && _frustum.SeesSphere(lamp.position, lamp.range)) _list.lamps.push_back(lamp);
}

void DrawListBuilder::ChooseLamps() {
    if (_list.lamps.size() <= DrawList::kMaxLamps) return;
    // Big, bright and near the middle of the view comes first.
    std::ranges::stable_sort(_list.lamps, std::greater{}, [&](const Lamp& lamp) {
        // The distance from the line of sight. A lamp of range 10 and brightness 1 scores 10 on
        // that line and 5 when 10 m off it. The sort is stable, so equal lamps keep their order.
        const float offAxis = glm::length(glm::cross(lamp.position - _list.eye, _viewForward));
        return glm::length(lamp.color) * lamp.range * lamp.range / (lamp.range + offAxis);
    });
    _list.lamps.resize(DrawList::kMaxLamps);
}

std::array<std::uint8_t, 4> DrawListBuilder::Premultiply(const StampPaint& paint) const {
    const Vec3 light = Rgb(paint.color) * (paint.glows ? Vec3(1) : _stampLight) * paint.color.a;
    // Less alpha hides less of what lies behind under premultiplied blending: fully additive paint
    // ends with alpha 0 and just adds its light.
    return ToBytes({light.r, light.g, light.b, paint.color.a * (1 - paint.additive)});
}

void DrawListBuilder::AddStamp(StampLayer layer, Stamp stamp, Vec3 center, Vec3 right, Vec3 up,
                               const StampPaint& paint) {
    if (Shows(layer, center, glm::length(right) + glm::length(up))) {
        const auto color = Premultiply(paint);
        // right and up are half edges. Corners run round the quad, which puts 0 and 2 opposite
        // each other; OrderStamps relies on that to find the middle.
        _quads[static_cast<std::size_t>(layer)].push_back({{{center - right - up, SheetPoint(stamp, 0, 0), color},
                                                            {center - right + up, SheetPoint(stamp, 0, 1), color},
                                                            {center + right + up, SheetPoint(stamp, 1, 1), color},
                                                            {center + right - up, SheetPoint(stamp, 1, 0), color}}});
    }
}

void DrawListBuilder::AddBand(StampLayer layer, const BandEnd& from, const BandEnd& to) {
    const float radius = glm::distance(from.center, to.center) * 0.5f + glm::length(from.side) + glm::length(to.side);
    if (Shows(layer, (from.center + to.center) * 0.5f, radius)) {
        // Both ends sample the disc's middle row, so the picture changes across the band but not
        // along it.
        const Vec2 left = SheetPoint(Stamp::Disc, 0, 0.5f);
        const Vec2 right = SheetPoint(Stamp::Disc, 1, 0.5f);
        const auto fromColor = Premultiply(from.paint);
        const auto toColor = Premultiply(to.paint);
        _quads[static_cast<std::size_t>(layer)].push_back({{{from.center - from.side, left, fromColor},
                                                            {to.center - to.side, left, toColor},
                                                            {to.center + to.side, right, toColor},
                                                            {from.center + from.side, right, fromColor}}});
    }
}

bool DrawListBuilder::Shows(StampLayer layer, Vec3 center, float radius) const {
    return layer == StampLayer::Screen || (_hasView && _frustum.SeesSphere(center, radius));
}

void DrawListBuilder::OrderStamps() {
    // The names follow the order of StampLayer, whose values index _quads; a new or moved layer
    // must be matched here.
    const auto& [decals, effects, gizmos, screen] = _quads;
    const auto append = [](std::vector<StampVertex>& corners, std::span<const Quad> quads) {
        for (const Quad& quad : quads) corners.insert(corners.end(), quad.begin(), quad.end());
    };
    _effectOrder.clear();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Opposite corners add up to twice the middle, and leaving out the eye shifts all keys
        // alike, so the order is unharmed. Negated, depths 10 and 3 give -20 and -6, and the
        // farther effect sorts first; ties fall back to the order of adding.
        _effectOrder.emplace_back(-glm::dot(effects[i][0].position + effects[i][2].position, _viewForward), i);
    }
    std::ranges::sort(_effectOrder);

    _list.stamps.clear();
    append(_list.stamps, decals);
    for (const auto& [nearness, index] : _effectOrder) append(_list.stamps, {&effects[index], 1});
    append(_list.stamps, gizmos);
    _list.screenStamps.clear();
    append(_list.screenStamps, screen);
}

}  // namespace Engine
