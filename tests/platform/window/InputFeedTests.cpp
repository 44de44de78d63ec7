/*
 * Feeds hand-made SDL events to the input feed and checks what the engine's input and buttons make
 * of them. Send passes each event on together with the letterbox and the window size, then runs
 * the engine's frames, so a test can check the result straight away. The letterbox decides which
 * part of the window shows the picture, and positions of mouse and fingers are converted through
 * it.
 */
#include <SDL.h>

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/window/InputFeed.h"
#include "platform/window/Letterbox.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

class InputFeedTest : public EngineTest {
protected:
    InputFeedTest() { letterbox.Fit(kWindow); }

    void Send(const SDL_Event& event) {
        feed.Handle(event, letterbox, kWindow);
        Frames();
    }

    // Finger positions are fractions of the whole window, from 0 to 1 with y downwards, while the
    // mouse events below use window coordinates.
    void Finger(SDL_EventType type, SDL_FingerID finger, Vec2 at) {
        Send({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = at.x, .y = at.y}});
    }

    void Space(SDL_EventType type, bool repeat = false) {
        Send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = SDLK_SPACE}}});
    }

    static Button& AddButton(std::string name) {
        Object& canvas = Assemble("Canvas", [&](Object& object) {
            object.Add<EventSystem>();
            object.Add<Canvas>();
            RectOf(object.AddChild(name)).Owner().Add<Button>();
        });
        return *canvas.GetInChildren<Button>();
    }

    static constexpr Vec2 kWindow{1600, 960};  // the picture is 540 wide, from 530 on

    Platform::Letterbox letterbox;
    // These names tie the key and the mouse button to controls; AddButton must be given the same
    // ones.
    Platform::InputFeed feed{{.space = "Fire", .rightButton = "Launch"}};
};

TEST_F(InputFeedTest, ThePictureKeepsAPortraitShapeInAnyWindow) {
    struct Case {
        Vec2 window;
        float screenHeight;
        Vec4 area;
    };
    // A wide window limits the width: 960 * 9 / 16 = 540, centred at (1600 - 540) / 2 = 530. A
    // tall one limits the height: 540 wide allows 1260, which leaves (1500 - 1260) / 2 = 120 above
    // and below. Screen height is measured for a width of 1080, so 1260 becomes 2520. An empty
    // window still gets an area of 1 by 1, which avoids a division by zero.
    for (const auto& [window, screenHeight, area] :
         {Case{{1600, 960}, 1920, {530, 0, 540, 960}}, Case{{540, 1080}, 2160, {0, 0, 540, 1080}},
          Case{{540, 1500}, 2520, {0, 120, 540, 1260}}, Case{{0, 0}, 1920, {0, 0, 1, 1}}}) {
        letterbox.Fit(window);
        const Platform::Viewport fitted = letterbox.Area();
        EXPECT_EQ(Screen::Size().y, screenHeight);
        EXPECT_EQ(Vec4(fitted.x, fitted.y, fitted.width, fitted.height), area);
        EXPECT_THAT(letterbox.ToScreen({0.5f, 0.5f}), IsNear(Screen::Center(), 0.01f));
    }
}

TEST_F(InputFeedTest, TheMouseAndRealFingersKeepIdsOfTheirOwn) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 530 + 135, .y = 240}});
    // Cut down to 32 bits this id would be 0 and clash with the next finger, whose touch must
    // survive when this one is lifted.
    Finger(SDL_FINGERDOWN, 1LL << 40, {0.5f, 0.5f});
    Finger(SDL_FINGERDOWN, 0, {0.5f, 1});
    Finger(SDL_FINGERUP, 1LL << 40, {0.5f, 0.5f});
    Finger(SDL_FINGERMOTION, 0, {0.5f, 0.75f});

    ASSERT_EQ(Input::Touches().size(), 2u);
    // The click is a quarter across the picture and a quarter down: 0.25 * 1080 = 270, and 0.75 *
    // 1920 = 1440 because screen y grows upwards. The other finger rose by a quarter of the
    // height, 480.
    EXPECT_THAT(Input::Touches()[0].position, IsNear(Vec2(270, 1440), 0.01f));
    EXPECT_THAT(Input::Touches()[1].delta, IsNear(Vec2(0, 480), 0.01f));

    feed.CancelAll();
    Frames();
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Cancelled);
    // A finger cancelled while still down must not come back to life by moving.
    Finger(SDL_FINGERMOTION, 0, {0.5f, 0.5f});
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputFeedTest, SpaceHoldsItsControlOnceThatIsThere) {
    Space(SDL_KEYDOWN);
    EXPECT_TRUE(Input::Touches().empty());

    const Button& fire = AddButton("Fire");
    // The key went down before the button existed, so only the repeats that follow can press it.
    // The second repeat must not release it or press it anew.
    Space(SDL_KEYDOWN, true);
    Space(SDL_KEYDOWN, true);
    EXPECT_TRUE(fire.IsPressed());
    Space(SDL_KEYUP);
    EXPECT_FALSE(fire.IsPressed());
}

TEST_F(InputFeedTest, TheRightButtonPressesItsControlAndTheWheelPinches) {
    const Button& launch = AddButton("Launch");
    // Carries no position; the press has to find its control by name, wherever the pointer is.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_TRUE(launch.IsPressed());

    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    EXPECT_GT(Input::PinchRatio(), 1);
}

}  // namespace
}  // namespace Testing
