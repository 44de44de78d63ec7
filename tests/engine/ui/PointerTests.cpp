/*
 * Plays fingers and keys into the input and checks which control hears what. The helpers change
 * the input and then run a frame, in which the event system finds the control under the finger and
 * calls its handlers. Recorder writes those calls down in order, so a test can compare the whole
 * history as one string. Sliders, scroll views and text fields are checked by their values,
 * positions and submissions instead.
 */
#include <functional>

#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Testing {
using namespace Engine;

class PointerTest : public CanvasTest {
protected:
    static constexpr Rect kLeftArea{{100, 100}, {300, 300}};
    static constexpr Rect kRightArea{{700, 100}, {900, 300}};

    // Each word ends in a space, so the order, the number of calls and the absence of a click all
    // show in one comparison.
    struct Recorder : Control {
        std::string heard;

        void OnPointerDown(const Touch&) override { heard += "down "; }
        void OnPointerExit() override { heard += "exit "; }
        void OnPointerUp() override { heard += "up "; }
        void OnPointerClick() override { heard += "click "; }
    };

    // The frame after each input lets it be handled before the next one, so a Down and an Up never
    // fall into the same frame.
    void Down(int finger, Vec2 point) {
        Input::FingerDown(finger, point);
        Frames();
    }
    void Move(int finger, Vec2 point) {
        Input::FingerMove(finger, point);
        Frames();
    }
    void Up(int finger) {
        Input::FingerUp(finger);
        Frames();
    }
    void Tap(Vec2 point) {
        Down(0, point);
        Up(0);
    }
};

TEST_F(PointerTest, TwoFingersHoldTwoControlsAndAThirdCannotStealOne) {
    auto& left = Box(canvas, kLeftArea).Add<Recorder>();
    auto& right = Box(canvas, kRightArea).Add<Recorder>();
    Down(0, kLeftArea.Center());
    Down(1, kRightArea.Center());
    // The left control is already held by finger 0. Finger 2 must neither press it again nor
    // release it when it lifts.
    Down(2, kLeftArea.Center());
    Up(2);
    Up(1);
    EXPECT_EQ(left.heard, "down ");
    EXPECT_EQ(right.heard, "down up click ");
}

TEST_F(PointerTest, WhereAFingerCameDownDecidesWhetherItIsOverTheUi) {
    auto& control = Box(canvas, kLeftArea).Add<Recorder>();
    // Goes down on empty canvas, so moving onto the control later neither presses it nor counts as
    // touching the UI.
    Down(0, {500, 900});
    Move(0, kLeftArea.Center());
    EXPECT_FALSE(Input::Touches()[0].overUi);
    Up(0);
    EXPECT_EQ(control.heard, "");

    Down(0, kLeftArea.Center());
    Down(1, {500, 1200});
    Move(0, {500, 900});
    EXPECT_TRUE(Input::Touches()[0].overUi);
    // Finger 0 still belongs to the UI although it has left the control, so its move must not make
    // a pinch with finger 1.
    EXPECT_EQ(Input::PinchRatio(), 1);
    Up(0);
    EXPECT_EQ(control.heard, "down exit up ");
}

TEST_F(PointerTest, AHeldControlThatIsTakenAwayGetsExitAndUpButNoClick) {
    // The last way turns the shared event system off and nothing turns it on again, so further
    // ways have to go before it.
    const std::pair<const char*, std::function<void(Object&)>> ways[] = {
        {"deactivated", [](Object& panel) { panel.SetActive(false); }},
        {"group off", [](Object& panel) { panel.Add<CanvasGroup>().interactable = false; }},
        {"canvas off", [](Object& panel) { panel.Add<Canvas>().SetEnabled(false); }},
        {"cancelled", [](Object&) { Input::CancelAllFingers(); }},
        {"no event system", [this](Object&) { eventSystem.SetEnabled(false); }},
    };
    for (const auto& [name, takeAway] : ways) {
        Object& panel = Box(canvas, {{}, Screen::Size()});
        auto& control = Box(panel, kLeftArea).Add<Recorder>();
        Down(0, kLeftArea.Center());
        takeAway(panel);
        Frames();
        EXPECT_EQ(control.heard, "down exit up ") << name;
        // The finger lifts only now, after the control was already released, and must not cause a
        // second up or a click.
        Up(0);
        EXPECT_EQ(control.heard, "down exit up ") << name;
        panel.Destroy();
    }
}

TEST_F(PointerTest, TheTopmostThingThatStopsTouchesGetsThem) {
    auto& below = Box(canvas, kLeftArea, "Below").Add<Recorder>();
    auto& group = Box(canvas, {{}, Screen::Size()}).Add<CanvasGroup>();
    auto& above = Box(group.Owner(), kLeftArea, "Above").Add<Recorder>();
    const auto reached = [] { return EventSystem::ControlAt(kLeftArea.Center()); };

    // An invisible group still takes touches. Opacity alone does not open the way to what lies
    // below.
    group.alpha = 0;
    EXPECT_EQ(reached(), &above);
    EXPECT_EQ(FindReachableControl("Above"), kLeftArea.Center());
    EXPECT_EQ(FindReachableControl("Below"), std::nullopt);

    // A group that is not interactable still stops the touch, so nothing is reached. Only when it
    // stops blocking too does the touch fall through.
    group.interactable = false;
    EXPECT_EQ(reached(), nullptr);
    group.blocksRaycasts = false;
    EXPECT_EQ(reached(), &below);

    group.SetTakesInput(true);
    // An object scaled to nothing has no area left to touch.
    above.Owner().SetLocalScale(kZero);
    EXPECT_EQ(reached(), &below);

    // With equal sorting orders the canvas made later lies on top, and its image covers the whole
    // screen. An order of -1 puts it underneath.
    Object& overlay = MakeCanvas();
    overlay.Add<Image>().raycastTarget = true;
    EXPECT_THAT(ReachableControls(), testing::IsEmpty());
    overlay.Get<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(reached(), &below);
}

TEST_F(PointerTest, AScrollViewTakesOverADragAndKeepsItsContentInView) {
    auto& view = Box(canvas, {{0, 500}, {1080, 1000}}).Add<ScrollView>();
    // The view spans 500 to 1000 and the content -200 to 1000 on the screen. First therefore shows
    // at 800 to 1000, while Clipped, at 200 to 400, lies below the view's edge.
    view.content = RectOf(Box(view.Owner(), {{0, -700}, {1080, 500}}));
    auto& first = Box(view.content->Owner(), {{0, 1000}, {1080, 1200}}, "First").Add<Recorder>();
    Box(view.content->Owner(), {{0, 400}, {1080, 600}}, "Clipped").Add<Recorder>();
    Box(view.content->Owner(), {{0, 0}, {1080, 200}}, "Last").Add<Recorder>();
    EXPECT_FALSE(FindReachableControl("Clipped"));

    // A move of 10 is still a tap and clicks. A move of 160 becomes a scroll, and the pressed
    // control is let go without a click.
    Down(0, {500, 820});
    Move(0, {500, 830});
    Up(0);
    Down(0, {500, 820});
    Move(0, {500, 980});
    Up(0);
    EXPECT_EQ(first.heard, "down up click down exit up ");

    Wait(3);  // the fling runs on to the end
    // The content stops when its bottom meets the view's: it has risen by 700, so Last spans 500
    // to 700 with its centre at 600.
    EXPECT_EQ(FindReachableControl("Last"), Vec2(540, 600));
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Box(canvas, kLeftArea).Add<Slider>();
    slider.direction = Slider::Direction::RightToLeft;
    slider.handle = RectOf(slider.Owner().AddChild("Handle"));
    slider.SetRange(20, 40);
    std::vector<float> values;
    slider.Bind(slider.onValueChanged, [&](float value) { values.push_back(value); });

    // Counted from the right edge, 250 is 50 of 200 units, a quarter of the range: 20 + 5 = 25.
    // The extra frame with a still finger must not report the value again.
    Down(0, {250, 200});
    Frames();
    // Far outside the slider the finger still holds it, and the value stops at 40, with the handle
    // at the left edge.
    Move(0, {0, 900});
    EXPECT_THAT(values, testing::ElementsAre(25, 40));
    EXPECT_EQ(slider.handle->WorldRect().Center(), Vec2(100, 200));
}

TEST_F(PointerTest, ATextFieldTakesTypingFromATapUntilEnter) {
    auto& field = Box(canvas, kLeftArea).Add<TextField>();
    std::vector<std::string> submitted;
    field.Bind(field.onSubmit, [&](const std::string& text) { submitted.push_back(text); });
    const auto type = [&](std::string_view text, Key key) {
        Input::TypeText(text);
        Input::SetKey(key, true);
        Frames();
    };

    // Typed before the tap, so the field must ignore both the text and the Enter.
    type("9", Key::Enter);
    Tap(kLeftArea.Center());
    // The accented letter takes two bytes in UTF-8, and one Backspace has to remove both, leaving
    // just the 1.
    type("1\u00E9", Key::Backspace);
    type("2", Key::Enter);
    // Enter ended the editing, so this text must not lead to a second submission.
    type("9", Key::Enter);
    EXPECT_THAT(submitted, testing::ElementsAre("12"));
}

}  // namespace Testing
