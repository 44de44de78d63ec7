#pragma once

#include "core/data/Records.h"
#include "core/managers/CurrencyManager.h"
#include "engine/save/SaveStore.h"
#include "support/GameTest.h"

namespace Testing {

// The whole game, waiting for the tap that starts level 2.
class BeforeLevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    void Arrive(int gold) {
        using namespace Managers::Data::Types;
        Engine::Saves().Save("Progress", ProgressionData(2, 0, 0, 0, 0, 0));
        Engine::Saves().Save("Rewards", RewardData(gold, 0));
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

    static int Gold() { return Managers::CurrencyManager::Instance()->TotalGold(); }
};

}  // namespace Testing
