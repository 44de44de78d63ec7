#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI::OffCamEnemyIndicator {

using SoldierGroup = std::vector<Engine::Ref<Soldiers::SoldierBase>>;

// An arrow at the screen's edge that points to an enemy group while its first unit is out of view. Its first image is
// the arrow and its first button the tap area, each on a child. It switches itself off for good with its group.
class OffCamIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::Object> exclamationMark;  // kept upright
    SoldierGroup targets;                         // the living units

    void SetTarget(const SoldierGroup& units);

    // Locks onto the group.
    void TapIndicator();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void DisableIndicator(Soldiers::SoldierBase& unit);
    void HasEnded() { Owner().SetActive(false); }

    Engine::Ref<Engine::Object> _imageObj;
    Engine::Ref<Engine::Object> _buttonObj;
    float _margin = 100;  // reference pixels that it keeps inside its parent's rectangle
};

}  // namespace UI::OffCamEnemyIndicator
