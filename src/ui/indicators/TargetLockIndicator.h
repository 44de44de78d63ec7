#pragma once

#include "engine/ui/Image.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI {

// Draws its object's image over the locked unit, until that dies or a tap hits no enemy.
class TargetLockIndicator : public Engine::Component {
public:
    Engine::Ref<Soldiers::SoldierBase> targetSoldier;
    Engine::Vec2 soldierScale{1};  // over infantry
    Engine::Vec2 vehicleScale{1};  // over every other unit

private:
    void OnCreate() override { _image = Owner().Get<Engine::Image>(); }
    void OnEnable() override;
    void OnLateUpdate() override;

    void EnableSpecialCrosshair(Soldiers::SoldierBase* unit);
    void DisableSpecialCrosshair(const Soldiers::SoldierBase& unit);
    void Show() { _image->SetEnabled(true); }
    void Hide() { _image->SetEnabled(false); }

    Engine::Ref<Engine::Image> _image;
};

}  // namespace UI
