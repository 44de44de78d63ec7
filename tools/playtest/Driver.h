#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/base/Event.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/math/Math.h"

namespace Platform {
class Offscreen;
}

namespace Engine {
struct DrawStats;
}

namespace Playtest {

struct Options {
    std::string dataFolder;  // a new temporary one if empty
    std::uint64_t seed = 1;
    Engine::Vec2 pictureSize{540, 960};  // pixels; also gives the screen its shape
    bool debugBuild = false;
    bool echoLog = false;                           // prints the game's log; problems are always printed
    float frameStep = Engine::Runtime::kFrameStep;  // seconds
};

// Runs the whole game on a virtual clock and touches it as a player would. Points are in reference pixels from the
// bottom left. What can fail returns false, and Failure() then says why.
class Driver {
public:
    // The world stays empty until Start, so that a test can first write a save or script a provider.
    explicit Driver(Options options = {});
    ~Driver();

    void Start();

    // Ends the run without warning and starts another on the same data folder.
    void Restart();

    // --- Time, in seconds of real time
    void Frame();
    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition, float patience = 60);
    bool WaitForControl(std::string_view name, float patience = 60);
    bool WaitForText(std::string_view text, float patience = 60);

    // Waits for a log line with that text, written since the last touch or the last line waited for.
    bool WaitForLog(std::string_view text, float patience = 600);

    // --- Fingers. Each call runs the frame in which the game sees it. By name, it is a touch at the control's centre.
    void Down(int finger, Engine::Vec2 point);
    bool Down(int finger, std::string_view control);
    void Move(int finger, Engine::Vec2 point);
    void Up(int finger);
    void Tap(Engine::Vec2 point);
    bool Tap(std::string_view control);
    bool TapWhenReachable(std::string_view control, float patience = 60);
    void Type(std::string_view text);  // into the focused field, and presses Enter

    // --- What a player could tell
    static bool CanReach(std::string_view control);
    static bool Shows(std::string_view text);  // a visible label holds it
    bool Logged(std::string_view text) const;
    const std::vector<std::string>& Log() const { return _log; }
    void ForgetLog();  // keeps a long run's memory flat

    // --- Developers' ways in
    bool Service(std::string_view name, std::string_view value);
    bool OpenScene(const std::string& name);  // in place of the level, once the game has got as far as one
    std::optional<Engine::DrawStats> Shot(const std::string& file);
    void Resize(Engine::Vec2 pictureSize);
    void SetFrameStep(float seconds) { _options.frameStep = seconds; }

    float BattleSeconds() const;    // of real time, since the level was started
    std::uint64_t BotSeed() const;  // the same whenever the run so far was the same

    const Options& Settings() const { return _options; }
    const std::string& Failure() const { return _failure; }
    bool Fail(std::string reason);

    // Called round every frame, for measurements and checks.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    void Launch();

    Options _options;
    std::optional<Engine::TemporaryFolder> _temporaryFolder;
    std::vector<std::string> _log;
    std::size_t _firstUnreadLine = 0;
    std::string _failure;
    bool _started = false;
    double _battleStart = 0;
    Engine::Connection _levelStarted;
    std::unique_ptr<App::Game> _game;
    std::unique_ptr<Platform::Offscreen> _offscreen;
};

}  // namespace Playtest
