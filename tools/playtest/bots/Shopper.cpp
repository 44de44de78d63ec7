/*
 * Spends gold by dragging and tapping as a player would, and takes the balance as the proof: a
 * purchase counts once the gold has dropped. SpendWisely picks the next gun or launcher and has
 * BuyWeapon fetch it from the store, then puts what is left into upgrades that cost little beside
 * the next gun.
 */
#include "playtest/bots/Shopper.h"

#include <limits>

#include "core/managers/PlayerWeaponsManager.h"
#include "engine/base/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "player/troops/SoldierSupport.h"
#include "player/weapons/Weapon.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "ui/store/StoreUITab.h"
#include "ui/store/StoreUITabButton.h"
#include "ui/store/StoreUIWeapons.h"

namespace Playtest {

using namespace Engine;
using Enums::PlayerWeaponType;
using Managers::PlayerWeaponsManager;

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr float kFadeSeconds = 0.5f;
constexpr int kUpgradesPerWeaponPrice = 6;  // an upgrade is cheap while this many cost less than the next gun

// The weapon after the equipped one, if it is still for sale.
const Player::Weapons::PlayerWeapon* NextWeapon(PlayerWeaponType type) {
    auto& loadout = *PlayerWeaponsManager::Instance();
    const auto& weapons = type == PlayerWeaponType::MachineGun ? loadout.MachineGunItems() : loadout.Missiles();
    const auto current = std::ranges::find(weapons, loadout.Current(type));
    // The distance is 1 for the last weapon and 0 when the equipped one is not in the list, so
    // anything under 2 has no successor to read.
    if (weapons.end() - current < 2) return nullptr;
    const auto& next = *std::next(current);
    return next->CurrentState() == Enums::PlayerWeaponState::CanBePurchased ? next.get() : nullptr;
}

// Drags the list until a touch at the object's centre would reach a control within it.
bool ScrollTo(Driver& driver, const Object& target) {
    constexpr int kFinger = 3;
    constexpr int kMostStrokes = 12;
    constexpr int kStrokeFrames = 10;
    const Vec2 grip{Screen::kWidth / 4, Screen::Size().y * 0.35f};
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        const Control* control = EventSystem::ControlAt(target.Position());
        if (control && control->Owner().IsWithin(target)) return true;

        // The list is pulled towards the grip's height, at most 400 a stroke: a target 1000 below
        // it takes strokes of 400, 400 and 200, if it is not within reach sooner.
        const float way = std::clamp(grip.y - target.Position().y, -400.0f, 400.0f);
        driver.Down(kFinger, grip);
        for (int frame = 1; frame <= kStrokeFrames; ++frame) {
            driver.Move(kFinger, grip + Vec2(0, way * static_cast<float>(frame) / kStrokeFrames));
        }
        driver.Wait(kFadeSeconds);  // so that the list is not flung
        driver.Up(kFinger);
        driver.Wait(kFadeSeconds);
    }
    return driver.Fail(Format("scrolling never brought \"{0}\" within reach", target.name));
}

}  // namespace

bool BuyCheapestUpgrade(Driver& driver, int priceLimit) {
    const char* cheapest = nullptr;
    int lowest = std::min(priceLimit, Gold());
    const auto consider = [&](const char* control, int price) {
        // `lowest` starts at what may be spent, so a dearer upgrade drops out at once. An equal
        // price passes, which lets one at the very limit through and gives a tie to the later
        // candidate.
        if (price > lowest || !Driver::CanReach(control)) return;
        cheapest = control;
        lowest = price;
    };
    if (const auto* support = World::Find<Player::Weapons::SoldierSupport>()) {
        consider("UpgradeTroops", support->Cost());
    }
    for (const auto* slot : World::FindAll<Player::Weapons::Weapon>()) {
        consider(slot->IsMachineGun() ? "UpgradeMachineGun" : "UpgradeMissile", slot->CurrentValue());
    }

    const int before = Gold();
    return cheapest && driver.Tap(cheapest) && Gold() < before;
}

bool BuyWeapon(Driver& driver, PlayerWeaponType type, int index) {
    using namespace UI::Store;
    const Tab tab = type == PlayerWeaponType::MachineGun ? Tab::MachineGuns : Tab::Missiles;
    const int before = Gold();
    if (!driver.Tap("Store")) return false;
    driver.Wait(kFadeSeconds);

    for (const auto* button : World::FindAll<StoreUITabButton>()) {
        if (button->tab == tab) driver.Tap(Vec2(button->Owner().Position()));
    }
    driver.Wait(kFadeSeconds);

    for (const auto* card : World::FindAll<StoreUIWeapons>()) {
        if (card->Owner().GetInParent<StoreUITab>()->tab != tab || card->ID() != index) continue;
        if (ScrollTo(driver, *card->buy)) driver.Tap(Vec2(card->buy->Position()));
    }
    driver.Tap("CloseStore");
    driver.Wait(kFadeSeconds);
    return Gold() < before;
}

void SpendWisely(Driver& driver) {
    // The machine gun does most of the work; the launcher follows one step behind it.
    const auto* gun = NextWeapon(PlayerWeaponType::MachineGun);
    const auto* launcher = NextWeapon(PlayerWeaponType::Missile);
    // With gun 4 next, launcher 2 comes first, as 2 < 3, but launcher 3 waits for the gun. Without
    // a next gun the launcher is wanted, or nothing if that is missing too.
    const auto* wanted = !gun || (launcher && launcher->ID() < gun->ID() - 1) ? launcher : gun;

    // Starting over looks up both next weapons afresh. It ends because a round needs a purchase
    // that lowered the gold; a failed one goes on to the upgrades.
    if (wanted && wanted->Cost() <= Gold() && BuyWeapon(driver, wanted->WeaponType(), wanted->ID())) {
        SpendWisely(driver);
        return;
    }
    // A next gun at 900 allows upgrades of up to 150. With no gun left to save for, the gold at
    // hand sets the limit.
    const int priceLimit = gun ? gun->Cost() / kUpgradesPerWeaponPrice : kNoLimit;
    while (BuyCheapestUpgrade(driver, priceLimit)) driver.Wait(kFadeSeconds);
}

}  // namespace Playtest
