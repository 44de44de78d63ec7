#pragma once

#include <string_view>

#include "battle/units/SoldierBase.h"
#include "content/screens/LevelScreens.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/managers/TimeController.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace Testing {

// A level's real screens with no battle behind them: the test raises the battle's events itself.
class DisplayTest : public GameTest {
protected:
    DisplayTest() { Engine::World::CreateObject("Time").Add<Managers::TimeController>(); }

    // Replaces the screens with those of a freshly loaded level, and runs their first frame.
    void Open(int level, int sceneIndex = 0, int theme = 0) {
        if (screens) screens->Destroy();
        game.Frame();
        SetLevel(level, sceneIndex, theme);
        Managers::PlayerWeaponsManager::Instance();
        screens = Engine::Assemble("Level", [](Engine::Object& root) { Content::BuildLevelScreens(root); });
        game.Frame();
        Events::ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded);
    }

    // Goes on until the player could fire.
    void OpenBattle(int level = 2) {
        Open(level);
        ASSERT_PLAYS(game.TapWhenReachable("Start"));
        ASSERT_PLAYS(game.WaitForControl("MachineGun"));
        game.Wait(0.5f);
    }

    template <class T>
    T& Find(std::string_view below = {}) {
        return *(below.empty() ? screens.Get() : screens->FindChild(below))->GetInChildren<T>(true);
    }

    template <class T>
    float Opacity() {
        return Find<T>().CanvasGroup()->alpha;
    }

    // A unit that stays where it is put and announces nothing, because it is never brought to life.
    static Soldiers::SoldierBase& Dummy(std::string_view unit, Engine::Vec3 position = {}) {
        return *Engine::Instantiate(Engine::Templates::Get(unit), position, {}, &Engine::World::PrototypeRoot())
                    .Get<Soldiers::SoldierBase>();
    }

    Engine::Ref<Engine::Object> screens;
};

}  // namespace Testing
