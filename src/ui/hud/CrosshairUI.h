#pragma once

#include "engine/ui/Image.h"
#include "ui/screens/ScreenUI.h"

namespace Settings {
struct Crosshair;
}

namespace UI {

// The aiming cross in the middle of the screen.
class CrosshairUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Image> crosshair;
    Engine::Color normalColor;
    Engine::Color nightColor;
    Engine::Ref<Engine::Image> specialAim;  // shown during slow motion
    bool changeCrosshair = true;            // takes the picture of the crosshair equipped in the store

private:
    void OnEnable() override;
    void OnStart() override;

    void SetCrosshairColor();
    void EnableSpecialAim(bool on) { specialAim->SetEnabled(on); }
    void OnEquipCrosshair(const Settings::Crosshair& item);
};

}  // namespace UI
