#pragma once

#include <array>
#include <string>

#include "core/settings/SoldierStats.h"
#include "core/settings/TroopStoreSettings.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/store/StoreUIStatBar.h"

namespace UI::Store {

// Health, damage a second and range.
using TroopRatings = std::array<float, 3>;
TroopRatings RateTroop(const Settings::SoldierStats& stats);

// The card of a troop that only the store sells. Once bought, the troop is announced to the roster in every level.
class StoreUITroop : public Engine::Component {
public:
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Object> buy;  // one of these two shows
    Engine::Ref<Engine::Object> purchased;
    Engine::Ref<Engine::Label> buyValueText;
    StatBarSet statBars;
    TroopRatings fullRatings{};  // those that fill the bars

    const std::string& NameText() const { return nameText->text; }
    const Engine::Sprite& IconSprite() const { return iconImage->sprite; }

    void Setup(const Settings::TroopStoreExclusive& item, Engine::Asset<Settings::SoldierStats> stats, int index);
    void OnClickBuy();
    void SetButton(bool owned);

private:
    void InitStatBars();
    void Load();
    void UnlockAndSave();
    void Unlock();
    std::string SaveKey() const;

    Settings::TroopStoreExclusive _item;
    Engine::Asset<Settings::SoldierStats> _stats;
    int _id = 0;
};

// Beside an image, which it switches on for good once a troop of its class is owned.
class StoreUITroopPhoto : public Engine::Component {
public:
    Enums::TroopClass troopClass = Enums::TroopClass::Unset;

    void OnUpdatePic(Enums::TroopClass owned);

private:
    void OnValidate() override;
    void OnEnable() override;
};

}  // namespace UI::Store
