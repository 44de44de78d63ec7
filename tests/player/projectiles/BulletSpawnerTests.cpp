/*
 * Fires a BulletSpawner from a muzzle beside the camera and checks where its shots go, what they
 * set off and how their pools hold up. The fixture builds the eye, the muzzle and two weapons, and
 * Equip() brings up the weapons manager and waits until both are armed, which has to come before a
 * shot counts. Shots start from the input event or from Shoot() itself, and the tests then read
 * the projectiles and pools they find in the world.
 */
#include "content/projectiles/ProjectileTemplates.h"
#include "core/events/InputEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "player/projectiles/BulletSpawner.h"
#include "player/weapons/Weapon.h"
#include "support/RangeTest.h"

namespace Weapons {
namespace {

using namespace Engine;
using testing::ElementsAre;

class PlayerGun : public Testing::RangeTest {
protected:
    PlayerGun() {
        eye.SetPosition({0, 30, -30});
        eye.LookAt({5, 0, 10});
        eye.Add<Camera>();
        Content::AddMuzzleFlashes(spawner.Owner());
        launcher.type = Enums::PlayerWeaponType::Missile;
    }

    void Equip() {
        Managers::PlayerWeaponsManager::Instance();
        ASSERT_PLAYS(game.WaitUntil([&] { return machineGun.HasWeapon() && launcher.HasWeapon(); }, 2));
    }

    static std::vector<int> PoolSizes() {
        std::vector<int> sizes;
        for (const BulletPool* pool : World::FindAll<BulletPool>())
            sizes.push_back(pool->ActiveCount() + pool->InactiveCount());
        return sizes;
    }

    Object& eye = World::CreateObject("Eye");
    BulletSpawner& spawner = eye.AddChild("Muzzle", {-2, -2, 8}).Add<BulletSpawner>();
    Player::Weapons::Weapon& machineGun = World::CreateObject("MachineGun").Add<Player::Weapons::Weapon>();
    Player::Weapons::Weapon& launcher = World::CreateObject("Launcher").Add<Player::Weapons::Weapon>();
};

TEST_F(PlayerGun, HitsThePointUnderTheScreenCentreWithAFlashAndAHaptic) {
    std::vector<Enums::VibrationType> haptics;
    Hear(Events::VibrationEvents::onVibrate, [&](Enums::VibrationType type) { haptics.push_back(type); });
    // Must leave no haptic behind, or the list checked below would hold two entries.
    Events::InputEvents::onStartShoot.Raise(launcher);  // not yet equipped
    Equip();

    Events::InputEvents::onStartShoot.Raise(launcher);
    EXPECT_THAT(haptics, ElementsAre(Enums::VibrationType::Missile));
    EXPECT_TRUE(spawner.Owner().Children()[launcher.Stats().muzzleFlashIndex]->Get<ParticleSystem>()->IsPlaying());
    game.Wait(1.5f);
    const Projectiles& missile = *World::Find<Projectiles>();
    EXPECT_EQ(missile.Damage(), launcher.GetDamage());
    // A shot flying parallel to the view would miss by about 2.8 m, the sideways offset of the
    // muzzle, so 0.6 m proves that it converges on the aimed point.
    EXPECT_THAT(missile.Owner().Position(), Testing::IsNear(Vec3(5, 0, 10), 0.6f));
    ExpectCleanLog();
}

TEST_F(PlayerGun, SpreadsWithinItsLimitsAndFollowsTheCameraIntoTheSky) {
    Equip();
    eye.SetEulerAngles({-20, 30, 0});
    spawner.customSpread = true;
    spawner.horizontalSpread = 4;
    spawner.aimOffset = {1, 0, 0};
    for (int i = 0; i < 40; ++i) spawner.Shoot(machineGun);

    float widest = 0;
    for (const Projectiles* bullet : World::FindAll<Projectiles>()) {
        // The pitch of -20 plus the offset of 1 gives -19, with no vertical scatter.
        EXPECT_NEAR(DeltaAngle(-19, bullet->Owner().EulerAngles().x), 0, 0.01f);
        widest = std::max(widest, std::abs(DeltaAngle(30, bullet->Owner().EulerAngles().y)));
    }
    // Accepts 2.99 to 4.01 degrees: no shot beyond the limit of 4, yet at least one of the forty
    // close to it.
    EXPECT_NEAR(widest, 3.5f, 0.51f);
}

TEST_F(PlayerGun, KeepsAWarmPoolForEachAmmunitionSoThatSteadyFireCreatesNothing) {
    Equip();
    EXPECT_THAT(PoolSizes(), ElementsAre(50, 1));
    machineGun.SetToSpecial();
    // The special ammunition gets its pool of 50 here, before the count is taken, so that its
    // creation is not blamed on the steady fire.
    spawner.Shoot(machineGun);
    machineGun.SetToRegular();

    const std::int64_t created = Object::CreatedCount();
    // Three times as many shots as the pool holds, over 7.5 seconds, so bullets have to come back
    // and be used again.
    for (int i = 0; i < 150; ++i) {
        spawner.Shoot(machineGun);
        game.Wait(1 / 20.0f);
    }
    EXPECT_THAT(PoolSizes(), ElementsAre(50, 1, 50));
    EXPECT_EQ(Object::CreatedCount(), created);
}

}  // namespace
}  // namespace Weapons
