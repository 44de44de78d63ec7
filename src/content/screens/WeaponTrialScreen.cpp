/*
 * Builds the weapon trial popup from the widget kit and hands its icon, name label and buttons to
 * the WeaponTrialUI on the same object. The icon and name start empty, and the burst is added
 * before the icon so that it lies behind.
 */
#include "content/screens/WeaponTrialScreen.h"

#include "content/screens/Widgets.h"
#include "ui/endlevel/WeaponTrialUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

void AddWeaponTrial(Object& parent) {
    using UI::WeaponTrialUI;
    auto& trial = AddScreen<WeaponTrialUI>(parent, "WeaponTrial");
    AddDimmer(trial.Owner());
    Object& dialog = AddDialog(trial.Owner(), "TRY IT OUT", At(kCenter, {}, {900, 1100}), kOrange);
    AddBurst(dialog, At(kTop, {0, -350}, {560, 560}), kGold.WithAlpha(0.4f));
    trial.icon = AddIcon(dialog, {}, At(kTop, {0, -350}, {560, 380}));
    trial.icon->color = kClear;
    trial.weaponNameTMP = AddLabel(dialog, {}, Across(kTop, -630, 100, 60), 80, kGold);

    trial.tryWeaponButton = AddButton(dialog, "TrialTry", At(kBottom, {0, 300}, {600, 160}), kGreen, "TRY").button;
    trial.buyWeaponButton =
        AddButton(dialog, "TrialBuy", At(kBottom, {0, 120}, {600, 150}), kBlue, "STORE", "store").button;
    // The button's middle is 20 left of the dialog's corner and 10 below it, so at 130 wide it
    // sticks out 45 to the right and 55 above.
    trial.closeButton =
        AddButton(dialog, "TrialClose", At(kTopRight, {-20, -10}, Vec2(kTouchSize)), kRed, {}, "close").button;
    trial.Bind(trial.tryWeaponButton->onClick, &WeaponTrialUI::TryWeapon);
    trial.Bind(trial.buyWeaponButton->onClick, &WeaponTrialUI::OpenStore);
}

}  // namespace Content
