/*
 * Alternates between looking for a control to press and letting the gunner fight. Every quarter of
 * a second it reads which controls can be reached and taps the most urgent one; otherwise the
 * gunner acts, or one frame passes. The look also decides whether there is a battle, so that flag
 * may be a glance old.
 */
#include "playtest/bots/Campaigner.h"

#include <limits>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "engine/ui/ScreenReader.h"
#include "playtest/Driver.h"
#include "playtest/bots/Shopper.h"

namespace Playtest {

using namespace Engine;
using Soldiers::Spawner::RedTroopSpawnHandler;

namespace {

constexpr Marksmanship kSharp{.reactionSeconds = 0.35f, .tapError = 8};
constexpr Marksmanship kRough{.reactionSeconds = 1.5f, .tapError = 75, .attention = 0.85f, .careful = false};
constexpr Duration kGlanceInterval = RealSeconds(0.25f);
constexpr float kTimeToReadTheStartScreen = 1;  // seconds

// The ways onward that cost nothing, with whatever may lie on top first.
constexpr const char* kWaysOnward[]{
    "AdCollect",   "AdContinue",    "ReviewClose", "PrivacyClose",   "CloseStore",
    "Resume",      "RewardDecline", "UnlockClaim", "UnlockContinue", "MissionPlay",
    "MissionSkip", "FailRetry",     "NextWave",    "Start",          "NotLoadedNext",
};

}  // namespace

Campaigner::Campaigner(BotKind kind, Driver& driver) : _kind(kind), _driver(driver) {
    // The idle kind has no gunner, so in battle it just lets frames pass.
    if (kind != BotKind::Idle) _gunner.emplace(driver, kind == BotKind::Good ? kSharp : kRough);
}

void Campaigner::Act() {
    if (_nextGlance.HasPassed()) {
        _nextGlance = Deadline(kGlanceInterval);
        if (const char* control = ChooseControl()) {
            LiftFingers();
            // Buying comes before the tap, as the tap on Start leaves the start screen.
            if (std::string_view(control) == "Start") Shop();
            _driver.Tap(control);
            return;
        }
    }
    if (_gunner && _inBattle) {
        _gunner->Act();
    } else {
        LiftFingers();
        _driver.Frame();
    }
}

void Campaigner::LiftFingers() {
    if (_gunner) _gunner->LiftFingers();
}

const char* Campaigner::ChooseControl() {
    const auto controls = ReachableControls();
    const auto offered = [&](std::string_view name) {
        return std::ranges::count(controls, name, &ReachableControl::name);
    };

    _inBattle = offered("MachineGun");
    // The exchange runs only when the offer is there, and makes this a single tap. The flag then
    // keeps AdClose untouched until one of the ways onward appears, so the video is not cut short.
    if (_kind == BotKind::Good && offered("MissionPlayByAd") && !std::exchange(_watchingVideo, true)) {
        return "MissionPlayByAd";
    }
    // The first name offered wins, so the order of the table is the priority.
    for (const char* control : kWaysOnward) {
        if (!offered(control)) continue;
        _watchingVideo = false;
        return control;
    }
    return offered("AdClose") && !_watchingVideo ? "AdClose" : nullptr;
}

void Campaigner::Shop() {
    // Shops once for each spawn handler. A second tap on Start under the same one goes straight
    // through.
    if (std::exchange(_shoppedBefore, RedTroopSpawnHandler::Instance()) == RedTroopSpawnHandler::Instance()) return;
    _driver.Wait(kTimeToReadTheStartScreen);
    if (_kind == BotKind::Good) SpendWisely(_driver);
    // Buys until a purchase is refused.
    if (_kind == BotKind::Casual) {
        while (BuyCheapestUpgrade(_driver, std::numeric_limits<int>::max())) _driver.Wait(kGlanceInterval.seconds);
    }
}

}  // namespace Playtest
