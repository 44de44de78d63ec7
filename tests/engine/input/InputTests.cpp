/*
 * Finger events are fed in as the platform would send them, and the tests read the touches that
 * the following frames show. Events queue up between frames, and NextFrameTouches runs one frame
 * before it looks, so calls in a row see frames in a row.
 */
#include "engine/input/Input.h"
#include "engine/input/PinchToScale.h"
#include "support/EngineTest.h"

namespace Testing {
using namespace Engine;
using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    using Seen = std::vector<std::pair<int, TouchPhase>>;

    Seen NextFrameTouches() {
        Frames();
        Seen seen;
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.fingerId, touch.phase);
        return seen;
    }
};

TEST_F(InputTest, FingersKeepTheirIdsAndOrder) {
    Input::FingerDown(7, {100, 100});
    Input::FingerDown(2, {500, 500});
    EXPECT_EQ(NextFrameTouches(), (Seen{{7, Began}, {2, Began}}));

    // Two moves within a frame become one touch with their summed delta, (500, 500) to (530, 490).
    // A move to the same place leaves its finger Stationary.
    Input::FingerMove(2, {510, 500});
    Input::FingerMove(2, {530, 490});
    Input::FingerMove(7, {100, 100});
    EXPECT_EQ(NextFrameTouches(), (Seen{{7, Stationary}, {2, Moved}}));
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, -10));

    Input::FingerUp(7);
    // A lifted finger is listed as Ended for one frame and is gone in the next, while the other
    // keeps its id.
    EXPECT_EQ(NextFrameTouches(), (Seen{{7, Ended}, {2, Stationary}}));
    EXPECT_EQ(NextFrameTouches(), (Seen{{2, Stationary}}));
}

TEST_F(InputTest, TapsQuickerThanAFrameAreNotLost) {
    Input::FingerDown(0, {});
    Input::FingerUp(0);
    Input::FingerDown(0, {});
    Input::FingerDown(0, {});  // the platform missed a lift
    // A finger shows one phase per frame, so the four events spread over five frames. The second
    // of two downs in a row first cancels the touch that was still open and then begins a new one.
    for (const TouchPhase phase : {Began, Ended, Began, Cancelled, Began, Stationary}) {
        EXPECT_EQ(NextFrameTouches(), (Seen{{0, phase}}));
    }
}

TEST_F(InputTest, CancelledFingersStayGoneUntilTheyComeDownAgain) {
    Input::FingerDown(0, {});
    Frames();
    // This finger comes down and is cancelled before a frame sees it, so it never appears.
    Input::FingerDown(1, {});
    Input::CancelAllFingers();
    EXPECT_EQ(NextFrameTouches(), (Seen{{0, Cancelled}}));

    // Late events of cancelled fingers must not bring them back.
    Input::FingerMove(0, {50, 50});
    Input::FingerUp(1);
    EXPECT_EQ(NextFrameTouches(), Seen());
}

TEST_F(InputTest, FingersAndTheWheelPinch) {
    Object& object = World::CreateObject("Pinched").Add<PinchToScale>().Owner();
    Input::FingerDown(0, {400, 900});
    Input::FingerDown(1, {600, 900});
    Frames();
    // The fingers go from 200 to 300 apart, a factor of 1.5. The extra frames show that the factor
    // is applied once and not again in each frame.
    Input::FingerMove(1, {700, 900});
    Frames(3);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.5f);

    // The wheel multiplies the scale already reached: 1.5 * 0.5 = 0.75.
    Input::Pinch(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.75f);
}

}  // namespace Testing
