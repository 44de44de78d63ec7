/*
 * Renders small scenes offscreen into a PNG, loads it again and compares the colours at chosen
 * points with expected ones. The fixture sets up the camera, sun, ambient light and ground, Put
 * adds meshes, and ColorAt finds the pixel that shows a given point of the world. Shoot has to
 * succeed before ColorAt is called, since that reads whatever picture lies at the path. Draw calls
 * and triangles are also held against the draw list, which is built without rendering.
 */
#include <SDL_image.h>

#include "engine/base/Screen.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/camera/Camera.h"
#include "engine/mesh/Kit.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Offscreen.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;
using Testing::IsNear;

// White ground seen from straight above, under a sun that shines from -x at 45 degrees.
class PictureTest : public Testing::EngineTest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    PictureTest() {
        Object& eye = World::SpawnRoot().AddChild("Eye", {0, 50, 0});
        // Looks straight down, so x and z in the world become the two directions of the picture,
        // and the height of a sampled point matters little near its middle.
        eye.SetEulerAngles({90, 0, 0});
        eye.Add<Camera>();
        Assemble("Sun", [](Object& object) {
            object.SetEulerAngles({45, 90, 0});
            auto& sun = object.Add<Light>();
            sun.type = LightType::Directional;
            sun.intensity = 0.7f;
        });
        Lighting::Current().ambientSky = {0.3f, 0.3f, 0.3f};
        Put(Kit::Box({60, 1, 80}, kWhite).ToMesh(), {0, -1, 0}).castShadows = false;
    }

    static MeshRenderer& Put(const SharedMesh& mesh, Vec3 position) {
        auto& renderer = World::SpawnRoot().AddChild("Thing", position).Add<MeshRenderer>();
        renderer.mesh = mesh;
        return renderer;
    }

    // Projects the point to the viewport, scales that to pixels and reads the first three bytes
    // there as red, green and blue. Viewport y grows upwards but rows are stored from the top, so
    // (0.5, 0.25) becomes column 90 and row 319 - 80 = 239. The point must lie inside the view, as
    // nothing clamps it. The file is loaded anew on each call.
    Vec3 ColorAt(Vec3 worldPoint) const {
        const Vec3 point = Camera::Main()->WorldToViewportPoint(worldPoint) * Vec3(kWidth, kHeight, 0);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()), SDL_FreeSurface);
        const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) +
                             (kHeight - 1 - static_cast<int>(point.y)) * picture->pitch +
                             static_cast<int>(point.x) * picture->format->BytesPerPixel;
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    // Has to stay above the path, which is built from it when the members are initialised in
    // order.
    TemporaryFolder folder;
    std::string path = folder.Path() + "/picture.png";
};

TEST_F(PictureTest, ShowsMaterialsShadowsLampsAndDecalsAtTheCostThatTheListForetold) {
    const SharedMesh block = Kit::Box({4, 4, 4}, kWhite).ToMesh();
    Put(block, {-6, 0, 12}).material.color = {1, 0, 0};
    Put(block, {6, 0, 12}).material = {.color = {0, 0, 1, 0.5f}, .shading = Shading::Unlit};
    const SharedMesh instanced = Kit::Box({1, 1, 1}, kBlack).ToMesh();
    // The whole-number divisions spread the 100 boxes over x from -8 to -4 and z from -12 to -16,
    // 25 places with four boxes each. The point sampled below, x -6 and z -14, is one of these.
    // The overlay paints the black boxes green.
    for (int i = 0; i < 100; ++i) Put(instanced, Vec3(i % 5 - 8, 0, -12 - i / 20)).material.overlay = {0, 1, 0, 1};
    auto& mark = World::SpawnRoot().AddChild("Mark", {8, 0.05f, -14}).Add<Decal>();
    mark.material.color = kBlack;
    mark.stamp = Stamp::Disc;
    auto& lamp = World::SpawnRoot().AddChild("Lamp", {8, 1, 0}).Add<Light>();
    lamp.color = {1, 0, 0};
    lamp.range = 5;

    // Both qualities have to meet the same colours and the same foretold cost.
    for (const Quality quality : {Quality::Fine, Quality::Fast}) {
        Offscreen offscreen(quality);
        const auto stats = offscreen.Shoot(path, kWidth, kHeight);
        ASSERT_TRUE(stats) << offscreen.Error();
        EXPECT_EQ(stats->drawCalls, BuildDrawList().Stats().drawCalls);
        EXPECT_EQ(stats->triangles, BuildDrawList().Stats().triangles);

        EXPECT_THAT(ColorAt({-8, 0, 0}), IsNear(Vec3(0.83f), 0.06f)) << "sunlit ground";
        // The block covers x from -8 to -4 and is 4 high, so under a sun at 45 degrees its shadow
        // reaches 4 further, to x = 0. This point lies in the middle of it.
        EXPECT_THAT(ColorAt({-2, 0, 12}), IsNear(Vec3(0.32f), 0.06f)) << "in the red block's shadow";
        EXPECT_THAT(ColorAt({-6, 4, 12}), IsNear(Vec3(0.83f, 0, 0), 0.06f));
        // Half of the unlit blue over the sunlit ground: 0.83 / 2 is about 0.41 for red and green,
        // and (0.83 + 1) / 2 about 0.91 for blue.
        EXPECT_THAT(ColorAt({6, 4, 12}), IsNear(Vec3(0.41f, 0.41f, 0.91f), 0.06f));
        EXPECT_THAT(ColorAt({-6, 1, -14}), IsNear(Vec3(0, 0.89f, 0), 0.06f));
        EXPECT_THAT(ColorAt({8, 0, -14}), IsNear(kZero, 0.06f));
        // The red lamp lifts only the red channel, up to its limit of 1; the others keep the value
        // of sunlit ground.
        EXPECT_THAT(ColorAt({8, 0, 0}), IsNear(Vec3(1, 0.83f, 0.83f), 0.06f));
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << testing::PrintToString(log);
}

TEST_F(PictureTest, TheBoxThatStandsInForASmallCasterLeavesNoMarkOnIt) {
    constexpr Vec3 kHead{0, 2, 0};
    constexpr float kRadius = 0.45f;
    MeshRenderer& ball = Put(Kit::Ball(kRadius, kWhite).ToMesh(), kHead);
    Camera::Main()->Owner().SetPosition(kHead + kUp * 6.0f);
    Offscreen offscreen(Quality::Fine);
    // Adds up the red channel at 24 spots, 15 degrees apart, on a circle at 0.7 of the ball's
    // radius. The ball is shot once casting a shadow and once not. The two sums may differ by 0.1
    // over all the spots together, so even one clearly darkened spot fails the test.
    const auto light = [&](bool castShadows) {
        ball.castShadows = castShadows;
        EXPECT_TRUE(offscreen.Shoot(path, kWidth, kHeight));
        float sum = 0;
        for (int spot = 0; spot < 24; ++spot)
            sum += ColorAt(kHead + Euler(0, 15.0f * static_cast<float>(spot), 0) * kForward * (kRadius * 0.7f)).x;
        return sum;
    };
    EXPECT_NEAR(light(true), light(false), 0.1f);
}

TEST_F(PictureTest, APathThatCannotBeWrittenIsReported) {
    Offscreen offscreen;
    EXPECT_FALSE(offscreen.Shoot(folder.Path() + "/missing/picture.png", kWidth, kHeight));
    EXPECT_THAT(offscreen.Error(), testing::HasSubstr("missing/picture.png"));
}

TEST_F(PictureTest, ShowsShapesPicturesAndLettersOverTheWorldInOneDrawCall) {
    Object& canvas = Assemble("Canvas", [](Object& root) {
        RectOf(root);
        root.Add<Canvas>();
    });
    // The boxes are 600 square and 640 apart, so they do not overlap and each sample below belongs
    // to one of them.
    const auto box = [&](float y) -> Object& {
        RectTransform& rect = RectOf(canvas.AddChild("Box"));
        rect.SetSize({600, 600});
        rect.SetAnchoredPosition({0, y});
        return rect.Owner();
    };
    auto& ring = box(640).Add<Image>();
    ring.color = {0, 0, 1, 0.5f};
    ring.cornerRadius = Image::kRound;
    ring.ringWidth = 100;
    box(0).Add<Image>().sprite = Sprite("wave-dot-current");
    auto& label = box(-640).Add<Label>();
    label.text = "L";
    label.fontSize = 600;
    label.color = {1, 0, 0};

    Offscreen offscreen(Quality::Fast);
    const auto stats = offscreen.Shoot(path, kWidth, kHeight);
    ASSERT_TRUE(stats) << offscreen.Error();
    // The draw list accounts for the world alone; the ring, the sprite and the letter together may
    // add just one call.
    EXPECT_EQ(stats->drawCalls, BuildDrawList().Stats().drawCalls + 1);
    // Turns an offset from the screen's centre into a world point 10 in front of the camera, which
    // ColorAt then projects back to the same place in the picture.
    const auto at = [&](float x, float y) {
        return ColorAt(Camera::Main()->ScreenToWorldPoint({Screen::Center() + Vec2(x, y), 10}));
    };
    // Left of the boxes, which end at x = -300, so this is bare ground to compare the others with.
    const Vec3 ground = at(-400, 640);
    // The ring is 100 wide inside a radius of 300, so 250 from its centre is the middle of the
    // band and 0 is in the hole. Half-transparent blue gives the mean of ground and blue.
    EXPECT_THAT(at(250, 640), IsNear((ground + Vec3(0, 0, 1)) / 2.0f, 0.05f));
    EXPECT_THAT(at(0, 640), IsNear(ground, 0.15f));
    EXPECT_THAT(at(0, 0), IsNear(Vec3(1, 0.78f, 0.2f), 0.05f));
    EXPECT_THAT(at(-280, 280), IsNear(ground, 0.15f));
    EXPECT_THAT(at(70, -810), IsNear(Vec3(1, 0, 0), 0.05f)) << "the letter's foot";
    EXPECT_THAT(at(70, -470), IsNear(ground, 0.15f));
}

}  // namespace
}  // namespace Platform
