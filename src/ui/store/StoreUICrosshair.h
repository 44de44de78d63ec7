#pragma once

#include "core/Enums.h"
#include "core/settings/WeaponSettings.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace UI::Store {

// The card of one crosshair. It keeps that crosshair's saved state, and announces it if it is the equipped one.
class StoreUICrosshair : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Object> buy;  // one of these three shows
    Engine::Ref<Engine::Object> unequipped;
    Engine::Ref<Engine::Object> equipped;
    Engine::Ref<Engine::Label> buyValueText;

    const Engine::Sprite& IconSprite() const { return iconImage->sprite; }

    void Setup(const Settings::Crosshair& crosshair, int index);
    void OnClickBuy();
    void OnClickEquip();

private:
    void OnEnable() override;

    void Load();
    void OnEquipCrosshair(const Settings::Crosshair& crosshair);
    void UpdateState(Enums::CrosshairState state);
    void SetButton(Enums::CrosshairState state);
    std::string SaveKey() const;

    Settings::Crosshair _crosshair;  // told from the other cards' by its address
    int _id = 0;
    Enums::CrosshairState _state = Enums::CrosshairState::Locked;
    bool _loaded = false;
};

}  // namespace UI::Store
