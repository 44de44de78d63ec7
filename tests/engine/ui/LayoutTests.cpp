/*
 * Checks where UI elements end up and what is drawn for them, mostly by measuring the triangles of
 * a freshly built draw list. Tests place boxes on the fixture's canvas, change a property and
 * measure again through Drawn, which turns the list into a covered area and a bounding box in
 * screen units. Others read rectangles, vertices, the texts on show or the atlas and the error log
 * directly.
 */
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDrawList.h"

namespace Testing {
using namespace Engine;

class LayoutTest : public CanvasTest {
protected:
    static constexpr Rect kSquare{{200, 400}, {600, 800}};

    // What the triangles that would be drawn now come to on the screen.
    struct Ink {
        float area = 0;
        // Starts inside out, so the first corner sets both ends. If nothing is drawn it stays that
        // way.
        Rect box{Vec2(1e6f), Vec2(-1e6f)};
    };

    // Builds the list anew on every call, so a property changed just before is already counted.
    // The areas of overlapping triangles add up, whichever way they wind.
    static Ink Drawn() {
        const UiDrawList& list = BuildUiDrawList();
        const auto corner = [&](std::size_t index) {
            const Vec4 clip = list.vertices[list.indices[index]].position;
            // Dividing by w gives -1 to 1. Adding 1 and multiplying by half the screen turns -1
            // into 0, 0 into the centre and 1 into the far edge.
            return (Vec2(clip) / clip.w + 1.0f) * Screen::Center();
        };
        Ink ink;
        for (std::size_t i = 0; i < list.indices.size(); ++i) {
            ink.box = {glm::min(ink.box.min, corner(i)), glm::max(ink.box.max, corner(i))};
            // Three indices make a triangle, so the area is added once, at the first of them.
            if (i % 3 == 0)
                ink.area += Length(Cross({corner(i + 1) - corner(i), 0}, {corner(i + 2) - corner(i), 0})) / 2;
        }
        return ink;
    }

    static Image& Picture(Object& object) {
        auto& image = object.Add<Image>();
        image.sprite = Sprite("coin");
        return image;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreensShapeAndItsNotch) {
    Object& safe = Box(canvas, {}).Add<SafeArea>().Owner();
    RectTransform& corner = RectOf(safe.AddChild("Corner"));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-60, -60});
    RectTransform& column = RectOf(safe.AddChild("Column"));
    column.SetPivot({0, 1});
    column.SetAnchors({0, 0}, {0.5f, 1});
    column.SetOffsets({10, 200}, {0, -300});

    // The screen becomes 1080 by 1920 units. The corner's centre is at 1080 - 60 and 1920 - 60,
    // and the column reaches from 200 to 1920 - 300, with its right edge at half the width.
    Screen::Fit({900, 1600});
    Frames();
    EXPECT_EQ(corner.WorldRect(), (Rect{{970, 1810}, {1070, 1910}}));
    EXPECT_EQ(column.WorldRect(), (Rect{{10, 200}, {540, 1620}}));

    // A move made through the local position has to survive the next layout. The new screen is
    // 2520 high and the safe part ends at 2520 - 100 = 2420, so the corner's centre is at 2420 -
    // 60 - 5 = 2355.
    corner.Owner().SetLocalPosition(corner.Owner().LocalPosition() - kUp * 5.0f);  // as a tween would
    Screen::Fit({900, 2100});
    Screen::SetInsets(100, 40);
    Frames();
    EXPECT_EQ(corner.WorldRect(), (Rect{{970, 2305}, {1070, 2405}}));
    EXPECT_EQ(column.WorldRect(), (Rect{{10, 240}, {540, 2120}}));
}

TEST_F(LayoutTest, FillsDrawTheirShareFromTheirStart) {
    // Radial fills start at the top and run clockwise: a quarter is the upper right, a half the
    // right side. At 0.875 only a wedge beside the top centre is missing, so the box is already
    // full. At multiples of an eighth, the share of the angle equals the share of the square's
    // area.
    const struct {
        FillMethod method;
        float amount;
        Rect box;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, {{200, 400}, {300, 800}}},
        {FillMethod::Radial, 0.25f, {{400, 600}, {600, 800}}},
        {FillMethod::Radial, 0.5f, {{400, 400}, {600, 800}}},
        {FillMethod::Radial, 0.875f, kSquare},
    };
    Image& image = Picture(Box(canvas, kSquare));
    for (const auto& [method, amount, box] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        EXPECT_NEAR(Drawn().area, amount * 400 * 400, 5) << amount;
        EXPECT_THAT(Drawn().box.min, IsNear(box.min, 0.1f)) << amount;
        EXPECT_THAT(Drawn().box.max, IsNear(box.max, 0.1f)) << amount;
    }
}

TEST_F(LayoutTest, AScrollViewClipsWhatIsBelowItHoweverThatIsTurned) {
    Object& view = Box(canvas, kSquare).Add<ScrollView>().Owner();
    // The picture is 1000 wide and shares the view's centre. Even when turned it covers the whole
    // view, so exactly the view's 400 by 400 must remain.
    Picture(Box(view, {{-300, -300}, {700, 700}})).Owner().SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(Drawn().area, 400 * 400, 5);
}

TEST_F(LayoutTest, GroupsMultiplyTheirOpacity) {
    auto& outer = Box(canvas, kSquare).Add<CanvasGroup>();
    auto& inner = Picture(Box(outer.Owner(), kSquare)).Owner().Add<CanvasGroup>();
    outer.alpha = inner.alpha = 0.5f;
    // 0.5 * 0.5 * 255 = 63.75, which rounds to 64.
    EXPECT_EQ(BuildUiDrawList().vertices.at(0).color[3], 64);
}

TEST_F(LayoutTest, AWorldCanvasCanFaceTheCameraAndIsNotDrawnBehindIt) {
    World::CreateObject("Camera").Add<Camera>();
    Object& sign = Assemble("Sign", [](Object& root) {
        root.SetPosition({0, 0, 500});
        root.SetEulerAngles({0, 90, 0});
        root.Add<Canvas>().space = CanvasSpace::World;
        RectOf(Picture(root).Owner());
    });
    // Turned by 90 degrees, the sign is seen edge on and covers no area, though it is in front of
    // the camera.
    EXPECT_NEAR(Drawn().area, 0, 1);

    sign.Get<Canvas>()->facesCamera = true;
    EXPECT_THAT(Drawn().box.Center(), IsNear(Screen::Center(), 0.1f));
    EXPECT_NEAR(Drawn().box.Size().x, Drawn().box.Size().y, 0.1f);

    sign.SetPosition({0, 0, -500});
    // Triangles are counted here instead of measured, because dividing by w gives no usable screen
    // position for corners behind the camera.
    EXPECT_EQ(BuildUiDrawList().Triangles(), 0);
}

TEST_F(LayoutTest, LongTextShrinksOrWrapsIntoItsRectangle) {
    auto& label = Box(canvas, kSquare).Add<Label>();
    label.text = "Far too many words for so small a rectangle";
    label.fontSize = 200;
    const auto inked = [] { return Drawn().box.Size(); };  // with the clear rim of each glyph's picture
    // On one line the text has to shrink until its width fits. With wrapping it can stay larger
    // and fill nearly the whole height.
    EXPECT_THAT(inked(), IsNear(Vec2(400, 25), 15));
    label.wraps = true;
    EXPECT_THAT(inked(), IsNear(Vec2(400, 370), 50));
}

TEST_F(LayoutTest, EffectTagsMoveLettersAndAreNotRead) {
    auto& label = Box(canvas, kSquare).Add<Label>();
    // Takes position and colour together, so an effect that changes just one of them still counts
    // as movement.
    const auto look = [] {
        const UiVertex& corner = BuildUiDrawList().vertices.at(0);
        return std::pair(corner.position, corner.color);
    };
    for (const char* tag :
         {"bounce", "dangle", "fade", "incr", "pend", "rainb", "rot", "shake", "slide", "swing", "wave", "wiggle"}) {
        // The effect tag is removed from the text that is read, while the unknown <b> and the lone
        // < stay as ordinary characters.
        label.text = Format("<{0}>Hi</{0}> <b> 1<2", tag);
        EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Hi <b> 1<2"));
        const auto before = look();
        bool moved = false;
        // Looks four times, since a repeating effect may happen to be back at its start in one of
        // them.
        for (int i = 0; i < 4; ++i) {
            Wait(0.3f);
            moved = moved || look() != before;
        }
        EXPECT_TRUE(moved) << tag;
    }
}

TEST_F(LayoutTest, NothingIsRasterisedUntilDrawnAndAMissingPictureIsOneError) {
    Box(canvas, kSquare).Add<Label>().text = "AA";
    Box(canvas, kSquare).Add<Image>().sprite = Sprite("no-such-icon");
    // Neither running frames nor reading the texts may put anything into the atlas. Only building
    // the draw list does.
    Frames();
    VisibleTexts();
    EXPECT_THAT(UiAtlas::Shared()->Entries(), testing::IsEmpty());

    Drawn();
    Drawn();
    // Both letters A share one entry and the missing icon gets none. The second draw must not log
    // the error again.
    EXPECT_EQ(UiAtlas::Shared()->Entries().size(), 1U);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Logged("icons/no-such-icon.svg"));
}

TEST_F(LayoutTest, EveryPictureAndLetterFitsInTheAtlasAtOnce) {
    std::string& text = Box(canvas, kSquare).Add<Label>().text;
    // Adds the 95 printable ASCII characters, so the icons below have to find room beside a full
    // set of letters.
    for (char letter = ' '; letter <= '~'; ++letter) text += letter;
    Drawn();
    for (const std::string& name : ListAssets("icons", ".svg"))
        EXPECT_TRUE(UiAtlas::Shared()->Region(Sprite(name))) << name;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace Testing
