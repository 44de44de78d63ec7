#pragma once

#include "core/managers/CurrencyManager.h"
#include "support/GameTest.h"

namespace Testing {

// The whole game, waiting for the tap that starts level 2.
class BeforeLevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    void Arrive(int gold) {
        SaveLevel(2);
        SaveGold(gold);
        game.Start();
        WaitForMenu();
    }

    void WaitForMenu() {
        ASSERT_PLAYS(game.WaitForControl("Store", 10));
        game.Wait(0.5f);
    }

    // Taps a control as soon as it can be reached, and lets the screens settle.
    void Press(std::string_view control) {
        ASSERT_PLAYS(game.TapWhenReachable(control, 5));
        game.Wait(0.4f);
    }
};

}  // namespace Testing
