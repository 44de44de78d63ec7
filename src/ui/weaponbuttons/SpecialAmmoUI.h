#pragma once

#include "core/settings/DeveloperSettings.h"
#include "engine/assets/Asset.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::WeaponUI {

// Offers special ammunition during the waves: for a video while a countdown runs, and for nothing once it has run out.
class SpecialAmmoUI : public Engine::Component {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;
    Engine::Ref<Engine::Object> timer;  // has a label among its children
    Engine::Ref<Engine::Button> freeButton;
    Engine::Ref<Engine::Button> adsButton;

    // Hands the ammunition over and starts the offer afresh.
    void SwitchToSpecialWeapon();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show();
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void ResetTimer();
    void WriteTime(float secondsLeft);
    void ShowPlay() { SetFree(false); }
    void ShowFree() { SetFree(true); }
    void SetFree(bool free);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Label> _timerTMP;
    Engine::Tween _tween;
};

}  // namespace UI::WeaponUI
