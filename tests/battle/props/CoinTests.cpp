/*
 * Plays each coin template again and again, cutting it off at different moments, to show that
 * every enabling starts a full run that ends with the coin inactive and no tween left alive.
 */
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;

using CoinTest = Testing::GameTest;

TEST_F(CoinTest, EachPlaysForItsTimeFromWheneverItWasLastEnabled) {
    struct Case {
        const char* name;
        float shortest;
        float longest;
        float rise;
    };
    constexpr float kSlack = 0.06f;  // a few frames
    for (const Case& kind : {Case{"Props/CoinDrop", 3, 4, 2}, Case{"Props/Coin3D", 7.3f, 7.6f, 0}}) {
        SCOPED_TRACE(kind.name);
        Object& coin = Instantiate(Templates::Get(kind.name));
        for (const float interruptedAfter : {0.0f, 0.1f, 2.0f, 5.0f}) {
            coin.SetActive(true);
            game.Wait(interruptedAfter);
            coin.SetActive(false);
            coin.SetPosition(kZero);
            coin.SetActive(true);

            // For CoinDrop the looks fall at 2, 2.94 and 4.06 seconds after the last enabling: at
            // full size, still active, then gone. Resetting the position beforehand lets the rise
            // be measured from zero.
            game.Wait(kind.shortest - 1);
            EXPECT_NEAR(coin.LocalScale().x, 1, 0.001f);
            game.Wait(1 - kSlack);
            EXPECT_TRUE(coin.ActiveSelf());
            game.Wait(kind.longest - kind.shortest + 2 * kSlack);
            EXPECT_FALSE(coin.ActiveSelf());
            EXPECT_NEAR(coin.Position().y, kind.rise, 0.001f);
            EXPECT_EQ(Tweens::LiveCount(), 0);
        }
    }
}

}  // namespace
