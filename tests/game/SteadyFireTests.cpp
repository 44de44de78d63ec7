/*
 * Fires both guns in a battle for a while, notes how many objects have been created so far, and
 * fires on. The second stretch must create none, which shows that shots and their effects are
 * reused. The remaining checks make sure that the battle was real: shots were heard and both sides
 * took damage.
 */
#include "core/events/InputEvents.h"
#include "player/weapons/Weapon.h"
#include "support/LevelTest.h"

namespace {

using Engine::Object;

using SteadyFire = Testing::LevelTest;

TEST_F(SteadyFire, CreatesNoObjectsOnceThePoolsAreWarm) {
    BeginRange(3, R"({"unit": "RedRegular", "count": 4, "at": [0, 12], "width": 4},
                     {"unit": "BlueRegular", "count": 4, "at": [0, 2], "width": 4})");
    for (const auto& side : {Playtest::Allies(), Playtest::Enemies()}) {
        for (Unit* unit : side) Toughen(*unit);
    }
    int bullets = 0;
    int missiles = 0;
    Hear(Events::InputEvents::onStartShoot,
         [&](const Player::Weapons::Weapon& weapon) { ++(weapon.IsMachineGun() ? bullets : missiles); });
    const auto fireBothGuns = [&](int seconds) {
        // Both counters restart with each call, so the checks at the end see only the 30 rounds
        // after the warm-up.
        for (bullets = missiles = 0; seconds > 0; --seconds) {
            game.Down(1, "MachineGun");
            game.Tap("Missile");
            game.Wait(1);
            game.Up(1);
        }
    };
    game.Tap(OnScreen(*Playtest::Enemies().front()));
    fireBothGuns(40);

    const std::int64_t created = Object::CreatedCount();
    fireBothGuns(30);
    EXPECT_EQ(Object::CreatedCount(), created);
    EXPECT_GT(bullets, 30);
    EXPECT_GT(missiles, 1);
    // Without hits on both sides an unchanged count would prove little, as effects of a hit might
    // never have been needed.
    EXPECT_TRUE(std::ranges::any_of(Playtest::Allies(), [](const Unit* ally) { return IsHurt(*ally); }));
    EXPECT_TRUE(std::ranges::any_of(Playtest::Enemies(), [](const Unit* enemy) { return IsHurt(*enemy); }));
    ExpectCleanLog();
}

}  // namespace
