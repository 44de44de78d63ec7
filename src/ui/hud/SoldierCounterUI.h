#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "ui/screens/ScreenUI.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI {

// Counts the living allies against the most that there have been, and shakes when one falls.
class SoldierCounterUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Label> counterTMP;
    Engine::Ref<Engine::Object> panel;  // what shakes
    float shakeStrength = 1;
    Utilities::Tween::TweenSetup shake;

    std::vector<Engine::Ref<Soldiers::SoldierBase>> soldierList;
    int maxCount = 0;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnLevelStarted() { _onLevelStarted = true; }
    void Unpause();
    void AddSoldier(Soldiers::SoldierBase& unit);
    void RemoveSoldier(Soldiers::SoldierBase& unit);
    void UpdateText();
    void Shake();

    bool _onLevelStarted = false;
    Engine::Vec3 _origPos;  // local, so that it holds when the window changes shape
};

}  // namespace UI
