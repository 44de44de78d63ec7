/*
 * Runs one crosshair's card: loads its state, shows the matching button and saves each change. The
 * cards agree on a single equipped crosshair through onEquipCrosshair, which a card raises with
 * its own _crosshair and the loaded cards answer.
 */
#include "ui/store/StoreUICrosshair.h"

#include "core/data/DataKey.h"
#include "core/data/DataUtility.h"
#include "core/events/UIEvents.h"
#include "core/managers/CurrencyManager.h"
#include "engine/base/Format.h"

namespace UI::Store {

using Enums::CrosshairState;
using Events::UIEvents;
using Utilities::DataUtility;

void StoreUICrosshair::OnEnable() { Listen(UIEvents::onEquipCrosshair, &StoreUICrosshair::OnEquipCrosshair); }

void StoreUICrosshair::Setup(const Settings::Crosshair& crosshair, int index) {
    _crosshair = crosshair;
    _id = index;
    iconImage->sprite = crosshair.sprite;
    buyValueText->text = std::to_string(crosshair.cost);
    Load();
}

void StoreUICrosshair::OnClickBuy() {
    const auto batch = DataUtility::SaveAsOne();
    // A payment that is refused leaves the card locked.
    if (Managers::CurrencyManager::Instance()->TrySpend(_crosshair.cost)) OnClickEquip();
}

void StoreUICrosshair::OnClickEquip() {
    const auto batch = DataUtility::SaveAsOne();
    // Has to pass the member and not a copy, since the cards compare addresses.
    UIEvents::EquipCrosshair(_crosshair);
    UpdateState(CrosshairState::Equipped);
}

void StoreUICrosshair::Load() {
    // With nothing saved, card 0 starts equipped and the others locked; the result is written back
    // at once.
    UpdateState(DataUtility::Load(SaveKey(), _id == 0 ? CrosshairState::Equipped : CrosshairState::Locked));
    if (_state == CrosshairState::Equipped) UIEvents::EquipCrosshair(_crosshair);
    _loaded = true;
}

void StoreUICrosshair::OnEquipCrosshair(const Settings::Crosshair& crosshair) {
    // Skips events until the card's state is loaded, its own announcement from Load included.
    if (!_loaded) return;
    if (&crosshair == &_crosshair) {
        UpdateState(CrosshairState::Equipped);
    } else if (_state == CrosshairState::Equipped) {
        UpdateState(CrosshairState::Unequipped);
    }
}

void StoreUICrosshair::UpdateState(CrosshairState state) {
    _state = state;
    DataUtility::Save(SaveKey(), state);
    SetButton(state);
}

void StoreUICrosshair::SetButton(CrosshairState state) {
    buy->SetActive(state == CrosshairState::Locked);
    unequipped->SetActive(state == CrosshairState::Unequipped);
    equipped->SetActive(state == CrosshairState::Equipped);
}

std::string StoreUICrosshair::SaveKey() const {
    // The key ends in the card's index, so reordering the crosshairs in the settings would hand
    // saved states to other crosshairs.
    return Engine::Format("{0}{1}", Managers::Data::DataKey::Crosshair, _id);
}

}  // namespace UI::Store
