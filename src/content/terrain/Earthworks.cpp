/*
 * Builds the timber bridges and enemy gates of a level. BridgeShape and GateShape compose a mesh
 * around a local origin with z along the road, and Erect puts it in the world at a point and a
 * yaw. AddBridge then adds a ground collider, and AddGate adds the pennants as separate moving
 * parts. The pennants' positions are worked out again from the shared constants, so they must keep
 * in step with PortalShape and GateShape.
 */
#include "content/terrain/Earthworks.h"

#include "content/models/MovingPart.h"
#include "content/models/Palette.h"
#include "core/Tags.h"
#include "engine/mesh/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kDeckDepth = 1.4f;  // metres of collider under a bridge's planks

// Metres, with z counted from where the road starts.
constexpr float kMouthHeight = 4.1f;
constexpr float kGateFront = 2.6f;
constexpr float kGateBack = -5;
constexpr float kPortalDepth = 1.2f;
constexpr float kPillarWidth = 1;
constexpr float kLintelHeight = 1;
constexpr float kStaffHeight = 2.8f;

Shape BridgeShape(float width, float length) {
    constexpr float kPlankWidth = 0.8f;
    constexpr float kPostSpacing = 3;
    // The count is rounded down and the pitch stretched to fill the length: 10 metres give 12
    // planks at about 0.83. The length must be at least one plank width, or there is no plank to
    // divide by.
    const int planks = static_cast<int>(length / kPlankWidth);
    const float pitch = length / static_cast<float>(planks);
    Shape bridge = Kit::Box({width, 0.3f, length}, Palette::kWoodDark).At(0, -0.27f, 0);
    for (int i = 0; i < planks; ++i) {
        // The steps 0, 3, 1, 4, 2 repeat every five planks, so neighbours always differ in shade
        // without any randomness.
        const Color color = Lerp(Palette::kWood, Palette::kWoodLight, static_cast<float>(i * 3 % 5) / 4);
        const float along = (static_cast<float>(i) + 0.5f) * pitch - length / 2;
        bridge += Kit::Patch(width, pitch * 0.92f, color).Pitched(-90).At(0, 0.04f, along);
    }
    // There are at least two posts, so the spacing below never divides by zero. For 10 metres
    // there are 5, spread over 9.4 metres at 2.35 apart.
    const int posts = 2 + static_cast<int>(length / kPostSpacing);
    const Shape post = Kit::Box({0.36f, 1.9f, 0.36f}, Palette::kWoodDark).Without(-kUp).At(0, -0.8f, 0);
    const Shape railing = post.Row(posts, kForward * ((length - 0.6f) / static_cast<float>(posts - 1))) +
                          Kit::Box({0.2f, 0.2f, length}, Palette::kWood).At(0, 0.7f, 0);
    return bridge + railing.At(width / 2, 0, 0).Mirrored();
}

Shape PortalShape(float width) {
    using namespace Palette;
    // Puts the inner side of each pillar at half the width, which leaves the mouth exactly as wide
    // as the gate.
    const float pillarX = (width + kPillarWidth) / 2;
    // Just 0.05 in front of the pillars, so that the banner doesn't flicker against them. The
    // lintel is 0.15 deeper on each side, hence the extra 0.15 for its patches.
    const float face = kPortalDepth / 2 + 0.05f;
    const Shape banner =
        Kit::Sheet({{-0.36f, 3.9f, 0}, {-0.36f, 1.5f, 0}, {0, 1.1f, 0}, {0.36f, 1.5f, 0}, {0.36f, 3.9f, 0}}, kEnemy);
    const Shape staff = Kit::Rod(kZero, kUp * kStaffHeight, 0.14f, kGunmetal);
    const Shape pillar = Kit::Sleeve({kPillarWidth, kMouthHeight, kPortalDepth}, kConcrete).Shaded(0.8f) +
                         banner.At(0, 0, face) + staff.At(0, kMouthHeight + kLintelHeight, 0);
    const Shape lintel =
        Kit::Box({width + 2.5f * kPillarWidth, kLintelHeight, kPortalDepth + 0.3f}, kEnemyDark).Topped(kConcrete) +
        Kit::Patch(0.55f, 0.55f, kBone).Rolled(45).Row(3, {1.3f, 0, 0}).At(0, kLintelHeight / 2, face + 0.15f);
    const Shape darkness = Kit::Patch(width, kMouthHeight, kInk).At(0, kMouthHeight / 2, -0.4f);
    return pillar.At(pillarX, 0, 0).Mirrored() + lintel.At(0, kMouthHeight, 0) + darkness;
}

Shape GateShape(float width, Color turf) {
    // The mound fills what the front portal leaves: 2.6 - 1.2 + 5 = 6.4 metres. After the final
    // shift it runs from z -5 to 1.4, with the front portal from there to 2.6 and the back one
    // from -6.2 to -5.
    const float length = kGateFront - kPortalDepth - kGateBack;
    const float foot = width / 2 + Landform::Gate::kFlank;
    const float shoulder = width / 2 + 0.5f;
    const float height = kMouthHeight + 0.5f;
    const std::vector<Vec2> section{{-foot, 0},
                                    {-shoulder, height - 0.8f},
                                    {-shoulder / 2, height},
                                    {shoulder / 2, height},
                                    {shoulder, height - 0.8f},
                                    {foot, 0}};
    const Shape mound =
        Kit::Extrusion(section, length, Palette::kStone).Yawed(90).Without(-kUp).Topped(turf, 0.3f).Shaded(0.85f);
    const Shape vents = Kit::Prism(6, 0.45f, 0.6f, Palette::kSteel).Topped(Palette::kGunmetal).Row(2, {0, 0, 2.6f});
    const Shape portal = PortalShape(width).At(0, 0, (length + kPortalDepth) / 2);
    return (mound + vents.At(0, height, 0) + portal.Ring(2)).At(0, 0, kGateBack + length / 2);
}

Object& Erect(Object& parent, std::string name, const Shape& shape, Vec2 at, float yaw) {
    Object& object = parent.AddChild(std::move(name), InWorld(at));
    object.SetLocalEulerAngles({0, yaw, 0});
    object.Add<MeshRenderer>().mesh = shape.ToMesh();
    return object;
}

}  // namespace

void AddBridge(Object& parent, const Landform::Crossing& crossing) {
    const float length = Distance(crossing.from, crossing.to);
    Object& bridge = Erect(parent, "Timber Bridge", BridgeShape(crossing.width, length), crossing.Middle(),
                           YawOf(crossing.to - crossing.from));
    bridge.tag = Tags::kGround;
    bridge.layer = Layers::kGround;
    // The box's centre lies half its depth down, so its top is at the bridge's own height of zero.
    // The railings get no collider.
    bridge.Add<BoxCollider>(Vec3(crossing.width, kDeckDepth, length), kUp * (-kDeckDepth / 2));
}

void AddGate(Object& parent, const Landform::Gate& gate, Color turf) {
    Object& object = Erect(parent, "Enemy Gate", GateShape(gate.width, turf), gate.at, gate.yaw);
    const Models::Part pennant =
        Models::MakePart("Pennant", Kit::Sheet({kZero, -kUp, {1.7f, -0.5f, 0}}, Palette::kEnemy).TwoSided());
    for (const float side : {-0.5f, 0.5f}) {
        // These are the middles of the two portals, 2 and -5.6, where GateShape leaves the staffs.
        // Across the road, half of the width plus a pillar matches `pillarX`, and the staff tops
        // are 7.9 metres up.
        for (const float z : {kGateFront - kPortalDepth / 2, kGateBack - kPortalDepth / 2}) {
            const Vec3 staffTop{side * (gate.width + kPillarWidth), kMouthHeight + kLintelHeight + kStaffHeight, z};
            Models::AddMovingPart(object, {pennant.At(staffTop), Models::kFlutter});
        }
    }
}

}  // namespace Content
