/*
 * Opens the window, builds the game, connects the sound and rumble devices, and runs one loop
 * until the window closes. Each pass waits for the pacer, handles window events, moves the game
 * and the rumble on by the same step, and draws. A window that fails to open ends the program with
 * an error, while a missing sound device or data folder is logged and the game goes on.
 */
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "platform/LargePages.h"
#include "platform/Rumble.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace {

constexpr const char* kTitle = "Ridgewatch";

#ifdef RIDGEWATCH_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // so that a log sent to a file is whole even after a kill
    Platform::UseLargePages();

    Platform::Window window(kTitle, {.space = "MachineGun", .rightButton = "Missile"});
    if (!window.Error().empty()) {
        std::fprintf(stderr, "%s\n", window.Error().c_str());
        return EXIT_FAILURE;
    }
    // Declared before the game so that both devices outlive it: locals are destroyed in reverse
    // order, and the engine is handed plain pointers to them.
    const auto speakers = Platform::OpenAlDevice::OpenDefault();
    Platform::Rumble rumble;

    std::string dataFolder = Platform::UserDataFolder(kTitle);
    // Noted now, because the move into the options leaves dataFolder with no value to rely on.
    const bool keepsNothing = dataFolder.empty();
    App::Game game({.dataFolder = std::move(dataFolder), .seed = std::random_device()(), .debugBuild = kDebugBuild});
    if (keepsNothing) {
        Engine::Log::Error(
            "Progress cannot be saved: the system names no folder for the user's files. The game goes on");
    }
    Engine::Audio::SetDevice(speakers.get());
    Engine::Audio::SetMuted(!speakers);
    Engine::Haptics::SetDevice(&rumble);
    if (!speakers) Engine::Log::Info("There is no sound device, so the game runs silent");
    game.Start();

    Platform::FramePacer pacer;
    for (bool first = true; !window.IsClosed(); first = false) {
        const float step = pacer.WaitForFrame();
        window.HandleEvents();
        if (window.IsOutOfSight()) {
            if (speakers) speakers->SetSuspended(true);
            while (window.IsOutOfSight() && !window.IsClosed()) window.HandleEvents();
            if (speakers) speakers->SetSuspended(false);
            pacer.Restart();
        }
        game.Frame(step);
        Platform::UseLargePages();
        rumble.Step(step);
        window.Draw();
        if (first) Engine::Log::Info("The first frame is on the screen");
    }
    return EXIT_SUCCESS;
}
