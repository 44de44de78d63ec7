/*
 * Builds the pause button, the pause menu, an offline popup and a full-screen curtain under a
 * given parent. Each builder adds a UI component with AddScreen and hangs its widgets under that
 * component's owner. Clicks are bound to the component's methods, except on the menu's two link
 * buttons, which carry components of their own.
 */
#include "content/screens/PauseScreens.h"

#include "content/screens/Widgets.h"
#include "services/rating/RateUsButton.h"
#include "services/sdk/PrivacyPolicyButton.h"
#include "ui/screens/LevelCurtain.h"
#include "ui/screens/NoInternetConnectionUI.h"
#include "ui/screens/Pause.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

constexpr float kMenuMargin = 50;

// The insets keep a row's parts apart: the icon spans 32 to 136 from the left, the caption starts
// at 160 and ends 270 short of the right edge, and the button spans 20 to 250 from that edge.
Button& AddSwitchRow(Object& dialog, float y, const std::string& name, std::string icon, std::string caption) {
    Object& row = AddShape(dialog, Across(kTop, y, 170, kMenuMargin), kSlate, 36).Owner();
    AddIcon(row, std::move(icon), At(kMidLeft, {84, 0}, Vec2(104)));
    AddLabel(row, std::move(caption), Fill(160, 0, 270, 0), 58, kWhite, TextAlign::Left);
    return AddButton(row, name, At(kMidRight, {-135, 4}, {230, kTouchSize}), kGreen, "ON").button;
}

Object& AddLinkButton(Object& dialog, float x, std::string name, std::string text, std::string icon) {
    // Links 364 wide at x = -192 and 192 leave a gap of 20 between them.
    const ChunkyButton link = AddButton(dialog, std::move(name), At(kTop, {x, -590}, {364, kTouchSize}), kBlue,
                                        std::move(text), std::move(icon));
    link.label.fontSize = 48;
    return link.object;
}

}  // namespace

void AddPauseButton(Object& parent) {
    auto& screen =
        AddScreen<UI::PauseButtonUI>(AddSafeArea(parent), "PauseButton", At(kTopRight, {-95, -95}, Vec2(kTouchSize)));
    screen.Bind(AddButton(screen.Owner(), "Pause", Fill(), kBlue, "", "pause").button.onClick,
                &UI::PauseButtonUI::PauseButton);
}

void AddPauseMenu(Object& parent) {
    using UI::PauseMenuUI;
    auto& menu = AddScreen<PauseMenuUI>(parent, "PauseMenu");
    AddDimmer(menu.Owner());
    Object& dialog = AddDialog(menu.Owner(), "PAUSED", At(kCenter, {}, {860, 960}));

    menu.buttonEnabled = kGreen;
    menu.buttonDisabled = kGrey;
    // Both rows start green and ON, as no stored setting is read here. At 170 tall, -200 and -394
    // leave a gap of 24.
    menu.sfxButton = AddSwitchRow(dialog, -200, "Sound", "sound", "SOUND");
    menu.vibrateButton = AddSwitchRow(dialog, -394, "Vibration", "vibrate", "VIBRATION");
    AddLinkButton(dialog, -192, "Privacy", "PRIVACY", "shield").Add<Utilities::PrivacyPolicyButton>();
    AddLinkButton(dialog, 192, "RateUs", "RATE US", "star").Add<Rating::RateUsButton>();
    menu.resumeButton = AddButton(dialog, "Resume", Across(kBottom, 145, 180, kMenuMargin), kGreen, "RESUME").button;

    // The button references must be set by now, since each Bind goes through one of them.
    menu.Bind(menu.sfxButton->onClick, &PauseMenuUI::ToggleSFX);
    menu.Bind(menu.vibrateButton->onClick, &PauseMenuUI::ToggleVibrate);
    menu.Bind(menu.resumeButton->onClick, &PauseMenuUI::Resume);
    menu.Owner().Add<UI::SettingsUI>();
}

void AddNoConnectionPopup(Object& parent) {
    auto& screen = AddScreen<UI::NoInternetConnectionUI>(parent, "NoConnection");
    AddDimmer(screen.Owner());
    Object& holder = AddBox(screen.Owner(), "Popup", At(kCenter, {}, {820, 620}));
    // The popup sits on the holder, so the dimmer, a sibling, takes no part in its animation.
    screen.popup = holder.Add<Utilities::UI::Popup>();
    screen.popup->show = {0.3f, Ease::OutBack};
    screen.popup->hide = {0.15f};
    // Lets the popup move even while game time is stopped.
    screen.popup->ignoreTimeScale = true;

    Object& dialog = AddDialog(holder, "OFFLINE", Fill(), kRed);
    AddIcon(dialog, "no-connection", At(kTop, {0, -200}, Vec2(170)));
    AddLabel(dialog, "Waiting for a connection", Across(kCenter, -50, 80, kMenuMargin), 54);
    screen.circleAnimation = Spin(AddIcon(dialog, "spinner", At(kBottom, {0, 120}, Vec2(110))).Owner(), 1);
    // The spinner stays still until it is started through this reference.
    screen.circleAnimation->autoPlay = false;
}

void AddCurtain(Object& parent) {
    auto& curtain = AddScreen<UI::LevelCurtain>(parent, "Curtain");
    curtain.show = {0.3f};
    // Waits 0.15 s, then fades for 0.4 s, so the curtain is gone 0.55 s after hiding begins.
    curtain.hide = {0.4f, 0.15f};
    Image& cloth = AddDimmer(curtain.Owner(), 1);
    cloth.color = kNavy;
    AddIcon(curtain.Owner(), "ally", At(kCenter, {0, 170}, Vec2(200)));
    AddLabel(curtain.Owner(), "RIDGEWATCH", Across(kCenter, -30, 170, 60), 130, kGold);
}

}  // namespace Content
