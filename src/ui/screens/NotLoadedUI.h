#pragma once

#include <string>

#include "engine/text/Label.h"
#include "ui/screens/ScreenUI.h"

namespace UI {

// Stands in for a level that could not be built, so that the player is never left on an empty screen. Its one way
// out goes on to the next level, as a win would.
class LevelNotLoadedUI : public Core::ScreenUI {
public:
    void GoOn();  // bound to its button; acts once

private:
    void OnStart() override;

    bool _taken = false;
};

// Shown in "Core" when the level settings leave nothing that can be played, with what is wrong with them.
class StartUpProblemUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Label> details;

    // Empty when a level can be loaded.
    static std::string Problem();

private:
    void OnStart() override;
};

}  // namespace UI
