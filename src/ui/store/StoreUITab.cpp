/*
 * Builds a store tab's cards and shows the tab when the store opens on it. Troop and crosshair
 * cards are made once at the start, weapon cards anew at each initialization of the weapons. Every
 * card goes through AddCard, which stacks it below the last one in _items, and ExpandScrollView
 * then makes the content deep enough to scroll to the end.
 */
#include "ui/store/StoreUITab.h"

#include "battle/units/BlueSoldier.h"
#include "core/events/UIEvents.h"
#include "core/events/WeaponEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "engine/ui/Button.h"
#include "ui/store/StoreUICrosshair.h"
#include "ui/store/StoreUITroop.h"
#include "ui/store/StoreUIWeapons.h"

namespace UI::Store {

using namespace Engine;
using Enums::PlayerWeaponType;
using Managers::PlayerWeaponsManager;

namespace {

constexpr int kContentExpandThreshold = 4;  // cards

}  // namespace

void StoreUITab::OnValidate() { Owner().name = Format("Tab ({0})", EnumName(tab)); }

void StoreUITab::OnEnable() {
    Listen(Events::UIEvents::onStoreOpen, &StoreUITab::Toggle);
    Listen(Events::WeaponEvents::onInitialized, &StoreUITab::InitializeWeaponsTab);
}

void StoreUITab::OnStart() {
    if (tab == Tab::Troops) InitializeTroopsTab();
    if (tab == Tab::Crosshairs) InitializeCrosshairTab();
    ScreenUI::OnStart();
}

PlayerWeaponType StoreUITab::GetWeaponType() const {
    // Every tab but the machine guns' gives Missile, so the answer has a meaning only for a
    // weapons tab.
    return tab == Tab::MachineGuns ? PlayerWeaponType::MachineGun : PlayerWeaponType::Missile;
}

void StoreUITab::ShowUnlockedSoldier(Enums::TroopClass troopClass) {
    for (StoreUITroopPhoto* photo : Owner().GetAllInChildren<StoreUITroopPhoto>()) photo->OnUpdatePic(troopClass);
}

void StoreUITab::Toggle(Tab shown) {
    // All tabs hear the same event, so the one that matches shows and the others hide.
    if (shown == tab) {
        ShowScreen();
    } else {
        HideScreen();
    }
}

void StoreUITab::InitializeWeaponsTab() {
    if (!IsWeaponsTab()) return;

    // The earlier cards show weapons that the loadout has replaced.
    for (const Ref<Object>& card : std::exchange(_items, {})) {
        card->SetActive(false);
        card->Destroy();
    }
    // With _items emptied as well, the new cards are stacked and numbered from zero again.
    _totalSize = 0;

    const PlayerWeaponsManager& loadout = *PlayerWeaponsManager::Instance();
    const auto& weapons = tab == Tab::MachineGuns ? loadout.MachineGunItems() : loadout.Missiles();
    CustomLogger::Log(*this, Format("Init weapons {0}, Count: {1}", Owner().name, weapons.size()));
    for (const auto& weapon : weapons) {
        StoreUIWeapons& card = *AddCard(itemPrefab).Get<StoreUIWeapons>();
        card.Setup(weapon, weapon->ID(), GetWeaponType());
        if (weapon->CurrentState() == Enums::PlayerWeaponState::Equipped) {
            // Sent after Setup, so that listeners receive a card that is already filled in.
            Events::WeaponEvents::StoreSelectCurrentWeapon(card, GetWeaponType());
        }
    }
    ExpandScrollView(static_cast<int>(weapons.size()));
}

void StoreUITab::InitializeTroopsTab() {
    if (!troopStoreSettings) return;
    const auto& troops = troopStoreSettings->exclusiveTroops;
    int regularCount = 0;
    for (int index = 0; index < std::ssize(troops); ++index) {
        const Settings::TroopStoreExclusive& troop = troops[index];
        // A skipped entry still uses up its index, so the index given to a card is its position in
        // the settings.
        if (!troop.prefab) continue;
        const bool regular = troop.slotSize == Settings::TroopStoreExclusive::Size::Regular;
        // The stats are read from the template's prototype, before any card is made; a prefab with
        // no BlueSoldier gives null stats.
        const auto* soldier = troop.prefab.Prototype().Get<Soldiers::BlueSoldier>();
        AddCard(GetPrefab(regular)).Get<StoreUITroop>()->Setup(troop, soldier ? soldier->stats : nullptr, index);
        if (regular) ++regularCount;
    }
    // Big cards are placed but not counted. Four regular and two big cards therefore stay within
    // the threshold, and only BringLastCardInReach makes room for them.
    ExpandScrollView(regularCount);
}

void StoreUITab::InitializeCrosshairTab() {
    const auto& settings = PlayerWeaponsManager::Instance()->Settings();
    if (!settings) return;
    int index = 0;
    for (const Settings::Crosshair& crosshair : settings->crosshairs) {
        AddCard(itemPrefab).Get<StoreUICrosshair>()->Setup(crosshair, index++);
    }
    ExpandScrollView(index);
}

const Template& StoreUITab::GetPrefab(bool regular) const {
    // A tab with no big prefab uses the normal one for big troops too.
    return !regular && itemPrefabBig ? itemPrefabBig : itemPrefab;
}

Object& StoreUITab::AddCard(const Template& prefab) {
    // Has to be read before the new card joins _items, because it is measured from the last card
    // there.
    const float depth = NextCardDepth();
    Object& card = Instantiate(prefab, itemParent.Get());
    // Names such as "Buy Missile 2" let tools tell the cards' buttons apart.
    for (Button* button : card.GetAllInChildren<Button>(true)) {
        // The number is the count of cards before this one, so the first card gets 0.
        button->Owner().name += Format(" {0} {1}", prefab.Name(), _items.size());
    }
    RectOf(card).SetAnchoredPosition({0, -depth});
    _totalSize += depth;
    _items.emplace_back(card);
    return card;
}

float StoreUITab::NextCardDepth() const {
    if (_items.empty()) return 0;
    // Measured from the last card itself, so cards of different heights can be mixed. One at y
    // -110 that is 100 high, with a gap of 10, puts the next at a depth of 220.
    const RectTransform& last = RectOf(*_items.back());
    return -last.AnchoredPosition().y + last.Size().y + gap;
}

void StoreUITab::ExpandScrollView(int itemCount) {
    // _totalSize is the sum of the cards' depths. Five cards of height 100 and gap 10 lie at 0,
    // 110, 220, 330 and 440, which makes 1100 and an overhang of 220.
    if (itemCount > kContentExpandThreshold) SetContentOverhang(_totalSize / static_cast<float>(itemCount));
    BringLastCardInReach();
}

void StoreUITab::BringLastCardInReach() {
    const float missing = NextCardDepth() - contentRect->Size().y;
    // Keeps the present overhang and adds what is missing. If the cards need 550, the content is
    // 500 high and the overhang is 220, it becomes 270; content that is already deep enough is
    // left alone.
    if (missing > 0) SetContentOverhang(contentRect->OffsetMax().y - contentRect->OffsetMin().y + missing);
}

void StoreUITab::SetContentOverhang(float depth) {
    // The top offset goes to 0 and the bottom one to -depth, so the content grows downwards only,
    // and its horizontal offsets are kept.
    contentRect->SetOffsets({contentRect->OffsetMin().x, -depth}, {contentRect->OffsetMax().x, 0});
}

}  // namespace UI::Store
