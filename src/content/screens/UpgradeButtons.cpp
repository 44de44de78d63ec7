/*
 * Fills the three boxes made by the weapon panel with one upgrade button each, for the gun, the
 * missile and the troops. AddUpgradeButton puts a WeaponButtonUpgradeUI on the box, builds the
 * card around it and hands over each widget that the component has to update. Buying with gold and
 * boosting by ad are two buttons in the same place, and both report to that component.
 */
#include "content/screens/UpgradeButtons.h"

#include "content/screens/Offers.h"
#include "engine/base/Format.h"
#include "player/troops/SoldierSupport.h"
#include "ui/weaponbuttons/WeaponButtonUpgradeUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using UI::WeaponUI::ButtonType;
using UI::WeaponUI::WeaponButtonUpgradeUI;

namespace {

constexpr Color kGoodNews = Color::Hex(0x9CFF7A);
constexpr Color kBadNews = Color::Hex(0xFF7A6B);

struct UpgradeLook {
    const char* name;  // its controls are "Upgrade<name>" and "Boost<name>"
    const char* title;
    Placement placement;
};

// Lies exactly over the buy button and starts inactive, so gold is what is offered first.
void AddBoostOffer(Object& card, const Place& place, const UpgradeLook& look, WeaponButtonUpgradeUI& upgrade) {
    const ChunkyButton boost = AddAdButton(card, Format("Boost{0}", look.name), place, "Lvl");
    boost.label.fontSize = 42;
    boost.object.SetActive(false);
    upgrade.boostLevelBtn = boost.button;
    upgrade.boostLevelText = boost.label;
    MakeOffer(boost, look.placement).RelayTo(upgrade);
}

// Leaves `type` at its default, and the icon empty. The caller sets them where that isn't enough.
WeaponButtonUpgradeUI& AddUpgradeButton(Object& box, const UpgradeLook& look) {
    constexpr float kCardHeight = 330;
    auto& upgrade = box.Add<WeaponButtonUpgradeUI>();
    upgrade.buttonSFX = "Upgrade";
    upgrade.upgradeDetailMoveUpValue = 40;
    upgrade.upgradeDetailAnimation = {0.6f};

    Object& card = AddPanel(box, "Card", Across(kBottom, kCardHeight / 2, kCardHeight), kBlue).Owner();
    upgrade.iconImage = AddIcon(card, "", At(kTop, {46, -84}, {196, 150}));
    Object& badge = AddShape(card, At(kTopLeft, {56, -62}, {88, 100}), kInk.WithAlpha(0.7f), 26).Owner();
    upgrade.levelText = AddLabel(badge, "", Fill(8), 42, kGold);

    // The buttons cover this, until there is nothing left to buy.
    const Place action = Across(kBottom, 82, kTouchSize + 4, 10);
    // Has to be added before the two buttons, as it shows once neither of them covers it.
    AddLabel(AddBox(card, "Finished", action), "Fully\nupgraded", Fill(12), 48);
    const ChunkyButton buy = AddButton(card, Format("Upgrade{0}", look.name), action, kGreen, "0", "coin");
    upgrade.buyButton = buy.object;
    upgrade.buyUpgradeButton = buy.button;
    upgrade.amountText = buy.label;
    upgrade.Bind(buy.button.onClick, &WeaponButtonUpgradeUI::OnUpgradeClicked);
    AddBoostOffer(card, action, look, upgrade);

    // The card is 330 high and the header is centred 42 above that, so it spans 336 to 408 and
    // clears the card by 6.
    upgrade.header = AddHeader(box, look.title, At(kBottom, {0, kCardHeight + 42}, {270, 72}), kNavy);
    upgrade.header->animate = false;

    // The good and the bad news share this place above the box and differ in colour.
    const Place above = At(kTop, {0, 46}, {340, 160});
    upgrade.upgradeDetailText = AddLabel(box, "", above, 56, kGoodNews);
    upgrade.notEnoughFundsText = AddLabel(box, "Not enough\ngold!", above, 56, kBadNews);
    return upgrade;
}

}  // namespace

void AddUpgradeButtons(const UpgradeBoxes& boxes) {
    AddUpgradeButton(boxes.machineGun, {"MachineGun", "GUN", Placement::UpgradeMachineGun});
    AddUpgradeButton(boxes.missile, {"Missile", "MISSILE", Placement::UpgradeMissile});

    // The troops' box has no Weapon behind it, unlike the other two, whose slots were given one by
    // the panel.
    boxes.troops.Add<Player::Weapons::SoldierSupport>();
    auto& troops = AddUpgradeButton(boxes.troops, {"Troops", "TROOPS", Placement::UpgradeSoldier});
    troops.type = ButtonType::Soldier;
    // Must follow AddUpgradeButton, which creates the icon without a picture.
    troops.iconImage->sprite = Sprite("troop-regular");
}

}  // namespace Content
