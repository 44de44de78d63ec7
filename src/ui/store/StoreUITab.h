#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/settings/TroopStoreSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/ScreenUI.h"

namespace UI::Store {

// One page of the store: a scrolling column with a card for each item. It must be active in every level, seen or not,
// because it is the cards that equip the saved crosshair and bring in the troops that were bought.
class StoreUITab : public Core::ScreenUI {
public:
    Tab tab = Tab::Unset;
    Engine::Asset<Settings::TroopStoreSettings> troopStoreSettings;
    Engine::Ref<Engine::RectTransform> contentRect;  // hangs from the scroll view's top, and grows downwards
    Engine::Ref<Engine::Object> itemParent;          // starts at the content's top
    Engine::Template itemPrefab;                     // hangs from its top edge
    Engine::Template itemPrefabBig;
    float gap = 19;  // canvas units between cards

    bool IsWeaponsTab() const { return tab == Tab::MachineGuns || tab == Tab::Missiles; }
    Enums::PlayerWeaponType GetWeaponType() const;

    void ShowUnlockedSoldier(Enums::TroopClass troopClass);

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override;

    void Toggle(Tab shown);
    void InitializeWeaponsTab();
    void InitializeTroopsTab();
    void InitializeCrosshairTab();

    const Engine::Template& GetPrefab(bool regular) const;
    Engine::Object& AddCard(const Engine::Template& prefab);
    float NextCardDepth() const;
    void ExpandScrollView(int itemCount);
    void BringLastCardInReach();
    void SetContentOverhang(float depth);

    std::vector<Engine::Ref<Engine::Object>> _items;
    float _totalSize = 0;  // the sum of the cards' distances below the first
};

}  // namespace UI::Store
