/*
 * Setup fills the card from the store item and the soldier's stats, then reads the saved flag to
 * choose between the buy and purchased states. A new purchase and a saved one both end in Unlock,
 * which announces the troop. Photos listen for the picture event and switch on their image when
 * the class matches.
 */
#include "ui/store/StoreUITroop.h"

#include "core/data/DataKey.h"
#include "core/data/DataUtility.h"
#include "core/events/UIEvents.h"
#include "core/managers/CurrencyManager.h"
#include "core/utilities/CustomLogger.h"

namespace UI::Store {

using namespace Engine;
using Events::UIEvents;
using Utilities::DataUtility;

// Without a weapon a default BulletInfo supplies the gun's numbers. A damage of 10 at a fire rate
// of 5 rates 50.
TroopRatings RateTroop(const Settings::SoldierStats& stats) {
    const Settings::BulletInfo gun = stats.weapon ? stats.weapon->blueBulletInfo : Settings::BulletInfo();
    return {static_cast<float>(stats.blueMaxHP), static_cast<float>(gun.Damage) * gun.FireRate, gun.ShootingRange};
}

void StoreUITroop::Setup(const Settings::TroopStoreExclusive& item, Asset<Settings::SoldierStats> stats, int index) {
    _item = item;
    _stats = std::move(stats);
    _id = index;
    nameText->text = item.name;
    iconImage->sprite = item.icon;
    buyValueText->text = std::to_string(item.cost);
    InitStatBars();
    Load();
}

void StoreUITroop::OnClickBuy() {
    // Held to the end of the method, so it spans both the payment and the saved unlock.
    const auto batch = DataUtility::SaveAsOne();
    if (Managers::CurrencyManager::Instance()->TrySpend(_item.cost)) UnlockAndSave();
}

void StoreUITroop::SetButton(bool owned) {
    buy->SetActive(!owned);
    purchased->SetActive(owned);
}

void StoreUITroop::InitStatBars() {
    constexpr std::array kNames{"Health", "Damage", "Range"};
    const TroopRatings ratings = _stats ? RateTroop(*_stats) : TroopRatings();
    for (std::size_t i = 0; i < statBars.size(); ++i)
        statBars[i]->Setup(ratings[i], fullRatings[i], kNames[i], "", false);
}

void StoreUITroop::Load() {
    if (DataUtility::Load(SaveKey(), false)) {
        Unlock();
    } else {
        SetButton(false);
    }
}

void StoreUITroop::UnlockAndSave() {
    DataUtility::Save(SaveKey(), true);
    Unlock();
}

void StoreUITroop::Unlock() {
    SetButton(true);
    // A card without stats skips the picture, but its prefab still joins the list.
    if (_stats) UIEvents::TroopUpdatePic(_stats->troopClass);
    UIEvents::OnAddTroopToList(_item.prefab);
    CustomLogger::Log(*this, "Unlocked " + _item.name);
}

// The key ends in the item's index, so reordering the store's items would hand a saved purchase to
// another troop.
std::string StoreUITroop::SaveKey() const { return Format("{0}{1}", Managers::Data::DataKey::TroopStore, _id); }

void StoreUITroopPhoto::OnValidate() { Owner().name = Format("Troop ({0})", EnumName(troopClass)); }

void StoreUITroopPhoto::OnEnable() { Listen(UIEvents::onUpdateTroopPic, &StoreUITroopPhoto::OnUpdatePic); }

void StoreUITroopPhoto::OnUpdatePic(Enums::TroopClass owned) {
    if (owned == troopClass) Owner().Get<Image>()->SetEnabled(true);
}

}  // namespace UI::Store
