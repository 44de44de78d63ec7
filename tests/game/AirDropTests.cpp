/*
 * Plays a real level with the good bot and checks, for each kind of power-up, that shooting its
 * box down has an effect. Evidence is read before the box is spawned and again after it is
 * destroyed, and the second number has to be larger.
 */
#include "battle/props/LandMine.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "engine/scene/World.h"
#include "player/powerups/AirDrop.h"
#include "player/powerups/AirDropSpawner.h"
#include "player/powerups/MissileDrop.h"
#include "player/projectiles/BulletSpawner.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "support/GameTest.h"

namespace {

using Engine::World;
using Enums::PowerupType;

class AirDrops : public Testing::GameTest, public testing::WithParamInterface<PowerupType> {
protected:
    // Something that grows when the power-up takes effect.
    static std::size_t Evidence() {
        switch (GetParam()) {
            case PowerupType::LandMines: return World::FindAll<Props::LandMine>().size();
            case PowerupType::Missiles: return World::FindAll<Powerups::MissileDrop>().size();
            // The flag becomes 0 or 1, so this case passes only if no special weapon was in use
            // beforehand.
            case PowerupType::SpecialAmmo: return Managers::PlayerWeaponsManager::Instance()->IsSpecialWeaponUsed;
            case PowerupType::DualWeapon: break;
        }
        return World::FindAll<Weapons::BulletSpawner>().size();
    }
};

TEST_P(AirDrops, TakeEffectWhenThePlayerShootsTheBoxDown) {
    game.Start();
    Playtest::Bot bot(Playtest::BotKind::Good, game);
    // Waits for enemies and for the spawner, which is used below without a null check.
    ASSERT_PLAYS(bot.PlayUntil(
        [] { return !Playtest::Enemies().empty() && World::Find<Powerups::AirDropSpawner>() != nullptr; }));
    const std::size_t before = Evidence();
    World::Find<Powerups::AirDropSpawner>()->SpawnSpecificPowerupDebug(GetParam());
    const Engine::Ref<Powerups::AirDrop> box = World::Find<Powerups::AirDrop>();

    // The reference goes empty if the box vanishes along with the level. That also ends the wait,
    // and the next check tells it apart from a box that was shot down.
    ASSERT_PLAYS(bot.PlayUntil([&] { return !box || box->IsDestroyed(); }));
    ASSERT_TRUE(box) << "the level ended first";
    EXPECT_GT(Evidence(), before);
    // Plays on for a while, so that errors logged while the effect runs its course are caught as
    // well.
    bot.PlayFor(5);
    ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Each, AirDrops,
                         testing::Values(PowerupType::LandMines, PowerupType::Missiles, PowerupType::SpecialAmmo,
                                         PowerupType::DualWeapon));

}  // namespace
