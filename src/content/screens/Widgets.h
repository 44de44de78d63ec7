#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "ui/screens/ScreenUI.h"
#include "ui/weaponbuttons/WeaponHeaderUI.h"

// The kit that gives every screen one look. Each builder adds a child to `parent`, on top of the earlier ones, and
// lengths are reference pixels:
//
//     auto& screen = AddScreen<PauseMenuUI>(canvas, "PauseMenu");
//     AddDimmer(screen.Owner());
//     Object& dialog = AddDialog(screen.Owner(), "PAUSED", At(kCenter, {0, 0}, {860, 900}));
//     screen.Bind(AddButton(dialog, "Resume", At(kBottom, {0, 150}, {600, 170}), kGreen, "RESUME").button.onClick,
//                 &PauseMenuUI::Resume);
namespace Content::Widgets {

// --- Colours

inline constexpr Engine::Color kInk = Engine::Color::Hex(0x1B2440);     // outlines
inline constexpr Engine::Color kNavy = Engine::Color::Hex(0x2B3A6B);    // dialogs and backdrops
inline constexpr Engine::Color kSlate = Engine::Color::Hex(0x44599A);   // cards on them
inline constexpr Engine::Color kMist = Engine::Color::Hex(0xC9D8FF);    // lesser text
inline constexpr Engine::Color kGreen = Engine::Color::Hex(0x55D04A);   // go, buy
inline constexpr Engine::Color kGold = Engine::Color::Hex(0xFFC832);    // currency
inline constexpr Engine::Color kOrange = Engine::Color::Hex(0xFF9A2B);  // ad offers
inline constexpr Engine::Color kBlue = Engine::Color::Hex(0x3D8BFF);
inline constexpr Engine::Color kRed = Engine::Color::Hex(0xF04A45);
inline constexpr Engine::Color kPurple = Engine::Color::Hex(0x9B62F5);
inline constexpr Engine::Color kGrey = Engine::Color::Hex(0x8493B3);  // decline, off
inline constexpr Engine::Color kGlass = kInk.WithAlpha(0.62f);        // plates over the battlefield

// --- Layout

inline constexpr float kTouchSize = 130;     // the least that a control measures each way
inline constexpr float kBannerHeight = 170;  // kept free at the bottom of the safe area for the ad banner

inline constexpr Engine::Vec2 kTopLeft{0, 1};
inline constexpr Engine::Vec2 kTop{0.5f, 1};
inline constexpr Engine::Vec2 kTopRight{1, 1};
inline constexpr Engine::Vec2 kMidLeft{0, 0.5f};
inline constexpr Engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr Engine::Vec2 kMidRight{1, 0.5f};
inline constexpr Engine::Vec2 kBottomLeft{0, 0};
inline constexpr Engine::Vec2 kBottom{0.5f, 0};
inline constexpr Engine::Vec2 kBottomRight{1, 0};

// Where a rectangle lies in its parent.
struct Place {
    Engine::Vec2 anchorMin;
    Engine::Vec2 anchorMax;
    Engine::Vec2 offsetMin;
    Engine::Vec2 offsetMax;
    Engine::Vec2 pivot = kCenter;
};

// Of that size, with its middle at `offset` (x right, y up) from the anchor.
Place At(Engine::Vec2 anchor, Engine::Vec2 offset, Engine::Vec2 size);

// As wide as the parent less the margins, with its middle `y` above the anchor.
Place Across(Engine::Vec2 anchor, float y, float height, float margin = 0);

// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float bottom, float right, float top);

void Put(Engine::Object& object, const Place& place);

// --- Containers

// An empty rectangle.
Engine::Object& AddBox(Engine::Object& parent, std::string name, const Place& place = Fill());
Engine::CanvasGroup& AddGroup(Engine::Object& parent, std::string name, const Place& place = Fill());

// A canvas that covers the screen. That of a level has sorting order 0.
Engine::Object& AddCanvas(Engine::Object& parent, std::string name, int sortingOrder = 0);

// Inside a parent that covers the screen: the part that is clear of the notch.
Engine::Object& AddSafeArea(Engine::Object& parent);

// Makes the object a fading panel with the usual quick fades, hidden at first.
template <class Screen = UI::Core::ScreenUI>
Screen& MakeScreen(Engine::Object& object) {
    auto& group = object.Add<Engine::CanvasGroup>();
    group.alpha = 0;
    group.SetTakesInput(false);
    auto& screen = object.Add<Screen>();
    screen.show = {0.2f};
    screen.hide = {0.15f};
    return screen;
}

template <class Screen = UI::Core::ScreenUI>
Screen& AddScreen(Engine::Object& parent, std::string name, const Place& place = Fill()) {
    return MakeScreen<Screen>(AddBox(parent, std::move(name), place));
}

// Its `content` hangs from the top, is as wide as the view, and has no height until it is given one.
Engine::ScrollView& AddScrollView(Engine::Object& parent, std::string name, const Place& place);

// --- Pictures and text

// One flat shape.
Engine::Image& AddShape(Engine::Object& parent, const Place& place, Engine::Color color, float cornerRadius = 0);

// Darkens the whole screen, whatever its parent's size, and stops touches.
Engine::Image& AddDimmer(Engine::Object& parent, float opacity = 0.7f);

// Fills its parent, darkening towards the bottom, and stops touches.
Engine::Image& AddBackdrop(Engine::Object& parent, Engine::Color color);

// An outlined card that stops touches. Gives the coloured face, which is the parent for what goes on it.
Engine::Image& AddPanel(Engine::Object& parent, std::string name, const Place& place, Engine::Color color = kNavy,
                        float cornerRadius = 44);

// A panel with a title plate that straddles its top edge, reaching 70 to either side of it.
Engine::Object& AddDialog(Engine::Object& parent, std::string title, const Place& place,
                          Engine::Color titleColor = kBlue);

// `sprite` names a file in assets/icons; with none, the icon is for code to fill in.
Engine::Image& AddIcon(Engine::Object& parent, std::string sprite, const Place& place);

// Slowly turning rays, to put behind a prize.
Engine::Image& AddBurst(Engine::Object& parent, const Place& place, Engine::Color color = kGold);

// Bold and outlined. Sizes: 36 small print, 48 body, 64 buttons, 90 and more for headlines.
Engine::Label& AddLabel(Engine::Object& parent, std::string text, const Place& place, float fontSize,
                        Engine::Color color = Engine::kWhite, Engine::TextAlign align = Engine::TextAlign::Center);

// The same, broken into lines.
Engine::Label& AddParagraph(Engine::Object& parent, std::string text, const Place& place, float fontSize,
                            Engine::Color color = Engine::kWhite, Engine::TextAlign align = Engine::TextAlign::Center);

// A dark track. Gives its fill, whose `fillAmount` starts at 1.
Engine::Image& AddBar(Engine::Object& parent, std::string name, const Place& place, Engine::Color color);

// An empty speech bubble that points down.
Engine::Object& AddBubble(Engine::Object& parent, const Place& place, Engine::Color color);

// One with a text, hidden until it is shown.
UI::WeaponUI::WeaponHeaderUI& AddHeader(Engine::Object& parent, std::string text, const Place& place,
                                        Engine::Color color);

// These go on for ever, in real time: swelling and shrinking to draw the eye, and turning clockwise.
Engine::TweenAnimation& Pulse(Engine::Object& object, float growth = 0.06f);
Engine::TweenAnimation& Spin(Engine::Object& object, float secondsPerTurn);

// --- Controls. `name` is how tests and tools find a control.

struct ChunkyButton {
    Engine::Object& object;
    Engine::Button& button;
    Engine::Image& face;   // sinks when pressed; the parent for whatever else goes on the button
    Engine::Label& label;  // fills the face, beside the icon if there is one
    Engine::Image* icon;
};

// Fills `object`, the control's own or one below it, with an outlined body with a lower lip, and returns the face.
// Tinting the face is enough to recolour it.
Engine::Image& Dress(Engine::Control& control, Engine::Object& object, Engine::Color color, float cornerRadius);

// Clicks audibly. With an icon and no text the icon is in the middle, else on the left.
ChunkyButton AddButton(Engine::Object& parent, std::string name, const Place& place, Engine::Color color,
                       std::string text, std::string icon = {});

// The look of an offer: orange, with the video badge as its icon ("video-off" is the badge for no video).
ChunkyButton AddAdButton(Engine::Object& parent, std::string name, const Place& place, std::string text);

// An unseen button.
Engine::Button& AddTapArea(Engine::Object& parent, std::string name, const Place& place = Fill());

// A groove across its place, with a knob for a handle.
Engine::Slider& AddSlider(Engine::Object& parent, std::string name, const Place& place);

Engine::TextField& AddTextField(Engine::Object& parent, std::string name, const Place& place, std::string placeholder);

}  // namespace Content::Widgets
