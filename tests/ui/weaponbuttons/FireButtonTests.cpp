/*
 * Holds, taps and interrupts the fire buttons and checks the shots against the rate, heat,
 * cooldown and ammunition of the weapon slot behind each button. SetUp opens a battle for each
 * test. Durations are measured on the game's clock, and the expected ones are built from the
 * slot's own stats.
 */
#include "core/events/InputEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "player/weapons/Weapon.h"
#include "support/DisplayTest.h"
#include "ui/weaponbuttons/SpecialAmmoUI.h"
#include "ui/weaponbuttons/WeaponButtonUI.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

using UI::WeaponUI::WeaponButtonUI;

class FireButtonTest : public DisplayTest {
protected:
    static constexpr float kLag = 0.15f;  // before the heat meter moves

    void SetUp() override { OpenBattle(); }

    // Looked up on each call, so that a test which opens another battle gets the new button.
    WeaponButtonUI& Gun() { return Find<WeaponButtonUI>("MachineGunSlot"); }
    WeaponButtonUI& Launcher() { return Find<WeaponButtonUI>("MissileSlot"); }
    // The button lies below its weapon slot in the scene, so the slot is found by going up through
    // the parents.
    static Player::Weapons::Weapon& SlotOf(const WeaponButtonUI& button) {
        return *button.Owner().GetInParent<Player::Weapons::Weapon>();
    }

    // Runs the game until the lock has the wanted state and returns the seconds that took. If it
    // never comes, the test is marked as failed, but the time is still returned.
    float SecondsUntilLockedIs(bool locked, const WeaponButtonUI& button) {
        const double start = Time::Now();
        EXPECT_TRUE(game.WaitUntil([&] { return button.IsLocked() == locked; }));
        return static_cast<float>(Time::Now() - start);
    }

    const int& shots = Count(InputEvents::onStartShoot);
};

TEST_F(FireButtonTest, AHeldGunFiresAtItsRateUntilItOverheatsAndThenCoolsDown) {
    const auto& slot = SlotOf(Gun());
    ASSERT_PLAYS(game.Down(0, "MachineGun"));
    EXPECT_EQ(shots, 1);
    const float heating = SecondsUntilLockedIs(true, Gun());
    EXPECT_NEAR(heating, kLag + slot.Stats().timeBeforeOverheat, 0.05f);
    // The first shot comes with the press, so the count lies between heating * rate and one more.
    // The half aims at the middle: a product of 7.3 gives 8 shots against an expected 7.8.
    EXPECT_NEAR(shots, 0.5f + heating * slot.GetFireRate(), 0.6f);

    const int fired = shots;
    game.Up(0);
    // A tap on the locked gun must neither fire nor prolong the cooling measured next.
    ASSERT_PLAYS(game.Tap("MachineGun"));
    const float cooling = SecondsUntilLockedIs(false, Gun());
    EXPECT_NEAR(cooling, slot.Stats().overheatCooldownDelay + slot.GetCooldown(), 0.1f);
    EXPECT_EQ(shots, fired);
}

TEST_F(FireButtonTest, TheRateDoesNotDependOnTheFrameRate) {
    for (const float step : {1 / 120.0f, 1 / 15.0f}) {
        // Lets the heat of the previous pass drain, so that both frame rates start from a cold
        // gun.
        game.Wait(5);
        const int before = shots;
        game.SetFrameStep(step);
        ASSERT_PLAYS(game.Down(0, "MachineGun"));
        game.Wait(2);
        game.Up(0);
        EXPECT_NEAR(shots - before, 0.5f + 2 * SlotOf(Gun()).GetFireRate(), 1) << step;
    }
}

TEST_F(FireButtonTest, HeatDrainsInProportionAndRisesAgainFromWhereItIs) {
    const auto& slot = SlotOf(Gun());
    ASSERT_PLAYS(game.Down(0, "MachineGun"));
    game.Wait(kLag + slot.Stats().timeBeforeOverheat / 2);
    game.Up(0);
    game.Wait(kLag + slot.GetCooldown() / 4);
    // Half the time to overheating fills the meter to 0.5; a quarter of the cooldown takes 0.25
    // off again.
    EXPECT_NEAR(Gun().fillImage->fillAmount, 0.25f, 0.03f);

    ASSERT_PLAYS(game.Down(0, "MachineGun"));
    // From 0.25 only three quarters of the meter are left to fill.
    EXPECT_NEAR(SecondsUntilLockedIs(true, Gun()), kLag + 0.75f * slot.Stats().timeBeforeOverheat, 0.15f);
    // A new wave clears heat and lock at once, without a cooldown.
    UIEvents::TriggerNextWave();
    EXPECT_FALSE(Gun().IsLocked());
    EXPECT_EQ(Gun().fillImage->fillAmount, 0);
}

TEST_F(FireButtonTest, TheGunNeverSticks) {
    const std::pair<const char*, Callback> interruptions[] = {
        {"sliding off",
         [this] {
             game.Move(0, {540, 1200});
         }},
        {"a pause", [] { UIEvents::Pause(); }},
        {"a cancelled finger", [] { Input::CancelAllFingers(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        for (int tap = 0; tap < 3; ++tap) ASSERT_PLAYS(game.TapWhenReachable("MachineGun"));
        ASSERT_PLAYS(game.Down(0, "MachineGun"));
        interrupt();
        game.Wait(0.1f);
        // Needed for the pause case: in a game that stands still, a gun stuck on firing would go
        // unnoticed.
        UIEvents::Unpause();
        // Counted after the interruption, with the finger still down, so any further shot means
        // that the gun stuck.
        const int fired = shots;
        game.Wait(1);
        EXPECT_EQ(shots, fired) << name;
        game.Up(0);
    }
}

TEST_F(FireButtonTest, ALauncherFiresOnceAndSaysSoWhilePressedTooSoon) {
    std::vector<Enums::VibrationType> cues;
    Hear(VibrationEvents::onVibrate, [&](Enums::VibrationType cue) { cues.push_back(cue); });
    ASSERT_PLAYS(game.Down(0, "Missile"));
    EXPECT_NEAR(SecondsUntilLockedIs(false, Launcher()), SlotOf(Launcher()).GetCooldown(), 0.05f);
    // Held for a second past the reload, the button must not fire again.
    game.Wait(1);
    game.Up(0);
    EXPECT_EQ(shots, 1);

    ASSERT_PLAYS(game.Tap("Missile"));
    // The first tap fires the second shot; this one comes during the reload and brings the text
    // and the only vibration.
    ASSERT_PLAYS(game.Tap("Missile"));
    ASSERT_PLAYS(game.WaitForText("RELOADING", 0.3f));
    EXPECT_EQ(shots, 2);
    EXPECT_THAT(cues, testing::ElementsAre(Enums::VibrationType::WeaponCoolDown));
    game.Wait(2);
    EXPECT_FALSE(game.Shows("RELOADING"));
}

TEST_F(FireButtonTest, SpecialRoundsCarryOverALevelAndTheLastEndsThemForBothSlots) {
    auto& loadout = *Managers::PlayerWeaponsManager::Instance();
    PlayerEvents::SwitchToSpecialWeapon();
    Gun().bulletCount = 3;
    ASSERT_PLAYS(game.Tap("MachineGun"));

    OpenBattle(3);
    // Three rounds less the one fired leave two on the next level, while the launcher still has
    // its full count.
    EXPECT_EQ(Gun().bulletCounterUI->GetInChildren<Label>()->text, "2");
    EXPECT_EQ(Launcher().bulletCount, SlotOf(Launcher()).Stats().bulletCount);
    ASSERT_PLAYS(game.Tap("MachineGun"));
    EXPECT_TRUE(loadout.IsSpecialWeaponUsed);
    ASSERT_PLAYS(game.Tap("MachineGun"));
    // The second tap uses the last round, which ends the special weapon for the whole loadout.
    EXPECT_FALSE(loadout.IsSpecialWeaponUsed || Gun().bulletCounterUI->ActiveSelf());
}

TEST_F(FireButtonTest, TheAmmunitionOfferBecomesFreeWhenItsCountdownEndsAndThenStartsOver) {
    const int& grants = Count(PlayerEvents::onSwitchToSpecialWeapon);
    Settings::DeveloperSettings settings;
    settings.specialAmmoTimer = 65;
    Find<UI::WeaponUI::SpecialAmmoUI>().devSettings = std::make_shared<Settings::DeveloperSettings>(settings);
    UIEvents::ShowSpecialAmmo();
    game.Wait(0.5f);
    // After half a second 64.5 s are left, shown as 1:04.
    EXPECT_TRUE(game.Shows("1:04") && game.Shows("AMMO"));
    // Brings the total to 64.5 of 65 s, so the offer is still half a second from being free.
    game.Wait(64);
    EXPECT_FALSE(game.CanReach("FreeAmmo"));

    ASSERT_PLAYS(game.TapWhenReachable("FreeAmmo", 1));
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(game.CanReach("FreeAmmo"));
    // Matches 1:00 to 1:09, so the new countdown need not be caught at an exact second.
    EXPECT_TRUE(game.Shows("1:0"));
}

}  // namespace
}  // namespace Testing
