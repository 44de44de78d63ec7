/*
 * Drives a game from a script, one frame of fixed length at a time. Touches, typing and waits feed
 * the input or test a condition and then run Frame(), so an input has been through at least one
 * frame when its call returns. What the game logs is kept in _log, where a cursor,
 * _firstUnreadLine, marks how far WaitForLog has read. Steps that fail return false or an empty
 * optional and leave the reason in _failure.
 */
#include "playtest/Driver.h"

#include <algorithm>

#include "core/events/LevelEvents.h"
#include "core/level/SceneController.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenReader.h"
#include "platform/LargePages.h"
#include "platform/Offscreen.h"
#include "providers/local/LocalProviders.h"
#include "services/ads/AdEvents.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int kTappingFinger = 99;  // never one that a script holds

// Matches part of a line, case included. Empty text matches any line, but nothing matches when
// there are no lines.
bool AnyHolds(std::span<const std::string> lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
    Platform::UseLargePages();
    // The chosen folder is stored in the options, so a game made by Restart gets the same one.
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryFolder.emplace().Path();
    _levelStarted = Events::LevelEvents::onLevelStarted.Connect([this] { _battleStart = Time::Now(Clock::Real); });
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    const auto keep = [this](LogLevel level, std::string_view line) {
        _log.emplace_back(line);
        // Echoing adds only the Info lines; other levels are printed regardless.
        if (_options.echoLog || level != LogLevel::Info) Engine::Log::Print(level, line);
    };
    _game = std::make_unique<App::Game>(App::GameOptions{
        .dataFolder = _options.dataFolder, .seed = _options.seed, .debugBuild = _options.debugBuild, .log = keep});
    Screen::Fit(_options.pictureSize);
}

void Driver::Start() {
    _started = true;
    _game->Start();
}

void Driver::Restart() {
    _offscreen.reset();
    // The old game is destroyed before Launch makes the next, since assigning over it would have
    // both alive for a while. ForgetLog comes after, so that lines logged during the teardown go
    // too.
    _game.reset();
    ForgetLog();
    Launch();
    Start();
}

// Returns false so that callers can return it or chain it after ||. The latest reason replaces any
// earlier one.
bool Driver::Fail(std::string reason) {
    _failure = std::move(reason);
    return false;
}

float Driver::BattleSeconds() const { return static_cast<float>(Time::Now(Clock::Real) - _battleStart); }

// The seed fills the upper half, inverted, and the frame number is added, so bots seeded in
// different frames of one run differ. With a 64-bit seed of 1, frame 1 gives 0xFFFFFFFF00000000.
std::uint64_t Driver::BotSeed() const { return ~(_options.seed << 32) + static_cast<std::uint64_t>(Time::Frame()); }

// --- Time

void Driver::Frame() {
    // Both hooks run for each frame, those inside waits and taps included. A hook that itself
    // waits or taps re-enters this method.
    if (beforeFrame) beforeFrame();
    _game->Frame(_options.frameStep);
    Platform::UseLargePages();  // as the game does
    if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
    // At a frameStep of 0.02, 0.5 seconds make 25 frames; less than half a frame makes none.
    for (int frames = RoundToInt(seconds / _options.frameStep); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float patience) {
    // The condition is tested before the patience, so it is met without a frame if it already
    // holds, and is still looked at after the last frame.
    for (int frames = RoundToInt(patience / _options.frameStep); !condition(); --frames) {
        if (frames <= 0) return Fail(Format("it did not happen within {0} s", patience));
        Frame();
    }
    return true;
}

bool Driver::WaitForControl(std::string_view name, float patience) {
    // WaitUntil has already stored a general reason; this Fail replaces it with one that names the
    // control.
    return WaitUntil([&] { return CanReach(name); }, patience) ||
           Fail(Format("no touch could reach \"{0}\" within {1} s", name, patience));
}

bool Driver::WaitForText(std::string_view text, float patience) {
    return WaitUntil([&] { return Shows(text); }, patience) ||
           Fail(Format("no label showed \"{0}\" within {1} s", text, patience));
}

bool Driver::WaitForLog(std::string_view text, float patience) {
    const auto readOn = [&] {
        // Each line is read once. A match leaves the cursor just past it, so the next wait needs a
        // later line.
        while (_firstUnreadLine < _log.size()) {
            if (_log[_firstUnreadLine++].find(text) != std::string::npos) return true;
        }
        return false;
    };
    return WaitUntil(readOn, patience) || Fail(Format("no log line held \"{0}\" within {1} s", text, patience));
}

// --- Fingers

void Driver::Down(int finger, Vec2 point) {
    // Moved before the frame runs, so WaitForLog finds what this touch causes but nothing logged
    // earlier.
    _firstUnreadLine = _log.size();
    Input::FingerDown(finger, point);
    Frame();
}

bool Driver::Down(int finger, std::string_view control) {
    const auto center = FindReachableControl(control);
    if (!center) return Fail(Format("a touch would not reach \"{0}\"", control));
    Down(finger, *center);
    return true;
}

void Driver::Move(int finger, Vec2 point) {
    Input::FingerMove(finger, point);
    Frame();
}

void Driver::Up(int finger) {
    Input::FingerUp(finger);
    Frame();
}

void Driver::Tap(Vec2 point) {
    Down(kTappingFinger, point);
    Up(kTappingFinger);
}

bool Driver::Tap(std::string_view control) {
    // On failure no finger went down, so there is none to lift.
    if (!Down(kTappingFinger, control)) return false;
    Up(kTappingFinger);
    return true;
}

bool Driver::TapWhenReachable(std::string_view control, float patience) {
    // No frame runs between the wait and the tap, so the control has had no chance to move away.
    return WaitForControl(control, patience) && Tap(control);
}

void Driver::Type(std::string_view text) {
    Input::TypeText(text);
    // Enter is down for one frame and up for the next, so the game sees both changes.
    for (const bool down : {true, false}) {
        Input::SetKey(Key::Enter, down);
        Frame();
    }
}

// --- What a player could tell

bool Driver::CanReach(std::string_view control) { return FindReachableControl(control).has_value(); }
bool Driver::Shows(std::string_view text) { return AnyHolds(VisibleTexts(), text); }
// Searches everything since the last ForgetLog, wherever the cursor of WaitForLog stands.
bool Driver::Logged(std::string_view text) const { return AnyHolds(_log, text); }

void Driver::ForgetLog() {
    _log.clear();
    _firstUnreadLine = 0;
}

// --- Developers' ways in

bool Driver::Service(std::string_view name, std::string_view value) {
    return Providers::Script(name, value) ||
           Fail(Format("there is no service \"{0}\" that takes \"{1}\"", name, value));
}

bool Driver::OpenScene(const std::string& name) {
    if (!World::HasScene(name)) return Fail(Format("there is no scene \"{0}\"", name));

    // A test scene relies on the managers, and would be replaced by a level that was still on its way.
    const auto settled = [] {
        const auto* scenes = World::Find<Managers::Level::Controllers::SceneController>();
        return scenes && scenes->IsSettled();
    };
    // Skipped before Start. Until the controller exists, Find gives null, which counts as not
    // settled.
    if (_started && !WaitUntil(settled)) return Fail("the game did not finish loading");

    const auto load = World::LoadScene(name, LoadMode::Single);
    if (!WaitUntil([&] { return load->IsDone(); })) return false;
    Time::SetScale(1);  // the level may have been paused, or showing a banner
    Ads::AdEvents::HideBanner();
    Frame();
    return true;
}

std::optional<DrawStats> Driver::Shot(const std::string& file) {
    // Made at the first shot and reused until Restart drops it.
    if (!_offscreen) _offscreen = std::make_unique<Platform::Offscreen>();
    const auto stats = _offscreen->Shoot(file, RoundToInt(_options.pictureSize.x), RoundToInt(_options.pictureSize.y));
    if (!stats) Fail(_offscreen->Error());
    return stats;
}

void Driver::Resize(Vec2 pictureSize) {
    // Stored as well as applied, because Shot and the next Launch take the size from the options.
    _options.pictureSize = pictureSize;
    Screen::Fit(pictureSize);
}

}  // namespace Playtest
