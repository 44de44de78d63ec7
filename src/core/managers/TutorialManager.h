#pragma once

#include "core/utilities/Singleton.h"
#include "engine/assets/Asset.h"

namespace Settings {
struct PlayerControllerSettings;
}

namespace Managers {

// Tells everything that behaves differently at level 1 whether this is it.
class TutorialManager : public Utilities::Singleton<TutorialManager> {
public:
    Engine::Asset<Settings::PlayerControllerSettings> playerController;  // loaded by its path if left empty

    int CurrentLevel() const;
    bool IsDefaultTutorial() const { return CurrentLevel() == 1; }
    Engine::Asset<Settings::PlayerControllerSettings> PlayerController() const;

private:
    void OnCreate() override;
};

}  // namespace Managers
