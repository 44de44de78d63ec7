/*
 * Watches a running game through the driver's afterFrame hook and keeps a list of faults. The
 * audit and the log are checked in each frame, the screens and units only at intervals of real
 * time. The rules for screens go through Limit, which lets a condition last for a while first; the
 * others go straight to Note.
 */
#include "soak/Watchdog.h"

#include <algorithm>

#include "battle/units/SoldierBase.h"
#include "core/events/ProgressionEvents.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenReader.h"
#include "playtest/GameState.h"

namespace Soak {

using namespace Engine;

namespace {

constexpr float kLookInterval = 0.25f;  // seconds
constexpr float kFadeTime = 1;          // seconds
constexpr float kLoadTime = 10;         // seconds
constexpr float kLowestGround = -3;     // metres: below the bed of any water
constexpr float kMapRadius = 250;       // metres

}  // namespace

// The hook holds the address of this object, so it must stay where it is, and the driver must
// outlive it.
Watchdog::Watchdog(Playtest::Driver& driver)
    : _driver(driver), _audit([this](const std::string& fault) { Note(fault); }) {
    driver.afterFrame = [this] { AfterFrame(); };
}

void Watchdog::Note(const std::string& fault) {
    const std::string heading = Format("seed {0}: {1}", _driver.Settings().seed, fault);
    // A noted fault goes on with the state after its heading, so only the start is compared.
    // Without this, a lasting fault would be added again at each check.
    if (std::ranges::any_of(_faults, [&](const std::string& noted) { return noted.starts_with(heading); })) return;
    _faults.push_back(heading + "\n    " + Playtest::StateJson());
}

void Watchdog::AfterFrame() {
    _audit.AfterFrame();
    CheckLog();
    _sinceLook += Time::RealDelta();
    if (_sinceLook < kLookInterval) return;

    CheckScreens();
    CheckUnits();
    // Reset only after the checks, because Limit adds _sinceLook to its times.
    _sinceLook = 0;
}

// The driver has printed the lines themselves.
void Watchdog::CheckLog() {
    if (Log::Count(LogLevel::Error) > 0) Note("an error was logged");
    if (Log::Count(LogLevel::Warning) > 0) Note("a warning was logged");
}

void Watchdog::CheckScreens() {
    const auto controls = ReachableControls();
    const auto offers = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::find_first_of(controls, names, {}, &ReachableControl::name) != controls.end();
    };
    const Enums::Progress progress = Events::ProgressionEvents::GetProgress();
    const bool inBattle = offers({"MachineGun", "Missile", "NextWave"});
    const bool covered = offers({"Resume", "AdClose", "ReviewClose", "PrivacyClose"});

    // Each limit must be called at every look, whether it is so or not, since a false one sets its
    // time back to 0.
    Limit("there is nothing to touch", controls.empty(), kLoadTime);
    Limit("time stands still with nothing to close", Time::Scale() == 0 && !covered, kFadeTime);
    Limit("time runs on behind an ad", Time::Scale() > 0 && offers({"AdClose"}), kFadeTime);
    Limit("slow motion does not end", Time::Scale() > 0 && Time::Scale() < 1, kLoadTime);
    Limit("the battle's controls outlast the win", progress == Enums::Progress::Completed && inBattle, kFadeTime);
    Limit("a won level can be paused", progress == Enums::Progress::Completed && offers({"Pause"}), kFadeTime);
    Limit("the start screen shows in battle", progress == Enums::Progress::Started && offers({"Store", "CloseStore"}),
          kFadeTime);
    Limit("the level is both won and lost", offers({"RewardDecline"}) && offers({"FailRetry"}), kFadeTime);
    Limit("more than one level is loaded", World::LoadedScenes().size() > 3, kFadeTime);
}

void Watchdog::CheckUnits() {
    for (const auto& side : {Playtest::Allies(), Playtest::Enemies()}) {
        for (const Soldiers::SoldierBase* unit : side) {
            const Vec3 place = unit->Owner().Position();
            // NaN fails both comparisons, so a unit with a broken position does not slip through.
            if (place.y > kLowestGround && Length(place) < kMapRadius) continue;
            if (!unit->Escaped()) Note(Format("a living {0} has left the map", unit->Owner().name));
        }
    }
}

void Watchdog::Limit(const std::string& fault, bool isSo, float seconds) {
    // The text is the key, so each rule needs its own. With looks 0.25 s apart, a limit of 1 s is
    // passed at the fifth look in a row, when the sum is 1.25.
    float& secondsSo = _secondsSo[fault];
    secondsSo = isSo ? secondsSo + _sinceLook : 0;
    if (secondsSo > seconds) Note(fault);
}

}  // namespace Soak
