/*
 * Builds what a level shows before play: the start screen with its progress bar, the tutorial
 * panels, a tap hint and a speech bubble in the world. The panels share helpers: AddTutorialPanel
 * makes a screen with a tap area wired to OnTap, AddCaption writes its text, and AddHand and
 * AddAimingHand supply the pointing hand. AddTutorials then stores each panel in the TutorialUI
 * component. The builders set up references, sprites and timings; when a panel appears is up to
 * the components.
 */
#include "content/screens/StartScreens.h"

#include <array>

#include "content/screens/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/ProgressionBarUI.h"
#include "ui/screens/Billboard.h"
#include "ui/screens/TextEffectAnimator.h"
#include "ui/tutorial/HandUI.h"
#include "ui/tutorial/LevelScreensUI.h"
#include "ui/tutorial/SoldierHelpText.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using Effect = Utilities::TextUtility::Effect;

namespace {

// A start panel takes input when its fade ends. That is just after the level may start, so no tap on it is ever
// dropped, and no shot can fall before the allies have registered.
constexpr float kStartFadeSeconds = 0.5f;
// The second value is a delay, so the fade ends 0.05 s after arming: were arming 1 s, it would
// wait 0.55 s, fade for 0.5 s and end at 1.05 s. Arming below 0.45 s would make the delay
// negative.
const Utilities::Tween::TweenSetup kStartFade{kStartFadeSeconds,
                                              UI::LevelScreensUI::kArmingSeconds - kStartFadeSeconds + 0.05f};

constexpr Vec2 kHandSize{190, 190};
// A fraction of the picture's width and height, so it has to be measured again if the hand's
// picture changes.
constexpr Vec2 kFingertip{0.4f, 0.93f};  // in the hand's picture

struct Lesson {
    const char* icon;
    Color disc;  // behind the icon: that of its fire button, if it has one
    const char* action;
    const char* onDesktop;
};

constexpr std::array kLessons{
    Lesson{"hand", kSlate, "DRAG\nTO AIM", "PC: drag"},
    Lesson{"target-lock", kSlate, "TAP ENEMY\nTO LOCK ON", "PC: click"},
    Lesson{"missile-1", kBlue, "TAP FOR\nA MISSILE", "PC: right click"},
    Lesson{"mg-1", kRed, "HOLD\nTO FIRE", "PC: Space"},
};

void AddMovingLabel(Object& parent, std::string text, const Place& place, float fontSize, Effect effect) {
    AddLabel(parent, std::move(text), place, fontSize).Owner().Add<UI::Texts::TextEffectAnimator>().effect = effect;
}

// The object stands at the fingertip.
Object& AddHand(Object& parent) {
    Object& pointer = AddBox(parent, "Pointer", At(kCenter, {}, {}));
    // Shifts the picture so that its fingertip lands on the pointer's origin: (0.5 - 0.4, 0.5 -
    // 0.93) * 190 moves it 19 right and about 82 down. Moving or turning the pointer then acts on
    // the fingertip.
    AddIcon(pointer, "hand", At(kCenter, (kCenter - kFingertip) * kHandSize, kHandSize));
    return pointer;
}

void AddProgressDot(Object& row, Vec2 offset, bool special) {
    // The order matters, as a look's place in this list is its type. All three are built on the
    // same spot, and which one shows is not decided here.
    constexpr std::array<std::pair<Color, float>, 3> kLooks{{{kGreen, 58}, {kGold, 76}, {kSlate, 50}}};  // by type
    Object& dot = AddBox(row, "Dot", At(kCenter, offset, {}));
    dot.Add<UI::ProgressionBar::ProgressionBarDot>();
    for (const auto& [color, size] : kLooks) {
        Object& look = AddShape(dot, At(kCenter, {}, Vec2(size)), kInk, Image::kRound).Owner();
        // The inset of 6 leaves the dark shape visible as a rim: the green look is 58 across with
        // a disc of 46.
        AddShape(look, Fill(6), color, Image::kRound);
        if (color == kGreen) AddIcon(look, "check", Fill(11));
        // The special mission's mark goes on the gold and slate looks; the green one has its check
        // instead. The negative inset lets the mark reach 6 beyond the dot.
        if (color != kGreen && special) AddIcon(look, "mission-special", Fill(-6));
    }
}

void AddProgressBar(Object& safeArea) {
    using UI::ProgressionBar::ProgressionBarUI;
    constexpr int kDots = 7;
    constexpr float kDotSpacing = 80;
    constexpr Vec2 kThemeSize{140, 140};

    auto& bar = AddScreen<ProgressionBarUI>(safeArea, "ProgressBar", At(kTop, {0, -250}, {740, 140}));
    bar.interactable = false;
    // The dark strip is 26 high and the pale one over it 12, which leaves an outline of 7 above
    // and below.
    AddShape(bar.Owner(), Across(kCenter, 0, 26), kInk);
    AddShape(bar.Owner(), Across(kCenter, 0, 12), kMist);
    bar.currentTheme = AddIcon(bar.Owner(), "", At(kMidLeft, {}, kThemeSize));
    bar.nextTheme = AddIcon(bar.Owner(), "", At(kMidRight, {}, kThemeSize));
    // The loop variable is a string, not a char pointer, so that the sprite's name can be joined
    // with +.
    for (const std::string theme : {"meadow", "desert", "snow"})
        bar.themeImages.push_back({theme, Sprite("theme-" + theme)});

    bar.dots = AddBox(bar.Owner(), "Dots");
    for (int i = 0; i < kDots; ++i) {
        // Centres the row: with seven dots x runs from -240 to 240. Dividing by 2.0f would keep an
        // even number centred too. The theme pictures begin at 300 from the middle, so there is
        // little room for more dots.
        const float x = (static_cast<float>(i) - (kDots - 1) / 2.0f) * kDotSpacing;
        AddProgressDot(*bar.dots, {x, 0}, i == ProgressionBarUI::kSpecialMissionDot);
    }
}

// A panel of the tutorial that any tap answers.
template <class Panel>
Panel& AddTutorialPanel(Object& parent, std::string name, std::string tapAreaName) {
    // Panel must offer OnTap. The tap area is added before any content and so lies beneath it;
    // whatever is put on top must let taps through.
    auto& panel = AddScreen<Panel>(parent, std::move(name));
    panel.Bind(AddTapArea(panel.Owner(), std::move(tapAreaName)).onClick, &Panel::OnTap);
    return panel;
}

void AddCaption(Object& panel, std::string text) {
    AddLabel(panel, std::move(text), Across(kCenter, 420, 130, 60), 90);
}

// Sends a hand round a figure of eight.
void AddAimingHand(UI::TutorialUIDefault& panel) {
    constexpr int kStops = 8;
    constexpr Vec2 kReach{230, 70};
    Object& stage = AddBox(panel.Owner(), "Path", At(kCenter, {0, 230}, {}));
    // Runs to kStops inclusive, which gives nine targets: the last falls on the first and closes
    // the loop.
    for (int stop = 0; stop <= kStops; ++stop) {
        const float turn = 2 * kPi * static_cast<float>(stop) / kStops;
        // One sine across and one of double speed upwards draw the eight: stop 1 is at about (163,
        // 70), stop 2 at (230, 0), stop 3 at (163, -70), and stop 4 is back at the middle. The
        // pointer shares this parent, so both use the same coordinates.
        panel.targets.emplace_back(stage.AddChild("Target", {kReach * Vec2(std::sin(turn), std::sin(2 * turn)), 0}));
    }
    panel.pointer = AddHand(stage);
    // Moved to the front of the child list, so the pale disc is drawn behind the hand.
    AddShape(*panel.pointer, At(kCenter, {}, Vec2(84)), kWhite.WithAlpha(0.55f), Image::kRound)
        .Owner()
        .SetSiblingIndex(0);
    // Linear keeps an even pace, with no slowing where the path closes.
    panel.pathAnimation = {3, Ease::Linear};
}

// Low on the screen, where it leaves the squad in view.
void AddLessonCards(Object& safeArea) {
    constexpr float kPitch = 262;
    // Centres four cards at -393, -131, 131 and 393. The float comes first on purpose: in whole
    // numbers (4 - 1) / 2 would be 1 and the row would sit off centre. Cards 250 wide leave gaps
    // of 12.
    float x = -kPitch * (kLessons.size() - 1) / 2;
    for (const Lesson& lesson : kLessons) {
        Object& card = AddPanel(safeArea, "Lesson", At(kBottom, {x, 370}, {250, 360}), kNavy, 36).Owner();
        // Otherwise the card's backing would catch the tap meant for the start area beneath it.
        card.Parent()->Get<Image>()->raycastTarget = false;
        Object& disc = AddShape(card, At(kTop, {0, -88}, Vec2(144)), lesson.disc, Image::kRound).Owner();
        AddIcon(disc, lesson.icon, At(kCenter, {}, {170, 110}));
        AddLabel(card, lesson.action, Across(kTop, -216, 90, 12), 40);
        Object& plate = AddShape(card, Across(kBottom, 42, 56, 12), kInk, 20).Owner();
        AddLabel(plate, lesson.onDesktop, Fill(8), 34, kMist);
        x += kPitch;
    }
}

UI::TutorialUIDefault& AddFirstLesson(Object& parent) {
    auto& panel = AddTutorialPanel<UI::TutorialUIDefault>(parent, "DefaultTutorial", "Start");
    // This panel also starts the level, so it takes the same delayed fade as the plain start
    // screen; the other panels keep the fade that AddScreen gives them.
    panel.show = kStartFade;
    Object& safeArea = AddSafeArea(panel.Owner());
    AddLabel(safeArea, "RIDGEWATCH", Across(kTop, -290, 170, 60), 150, kGold);
    Object& goal = AddShape(safeArea, Across(kTop, -415, 84, 70), kGlass, Image::kRound).Owner();
    AddLabel(goal, "Guard the blue squad. Stop the reds!", Fill(30, 0, 30, 0), 48);
    AddLessonCards(safeArea);
    AddMovingLabel(safeArea, "TAP TO START", Across(kBottom, 110, 120, 60), 96, Effect::Wave);
    AddAimingHand(panel);
    return panel;
}

void AddTapHint(Object& canvas) {
    auto& hand = AddGroup(canvas, "TapHint").Owner().Add<UI::HandUI>();
    hand.devSettings = LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
    // An outer box and the hand within it give the component two objects to animate separately.
    hand.handParent = AddBox(hand.Owner(), "Hand", At(kCenter, {}, {}));
    hand.handGraphics = AddHand(*hand.handParent);
    hand.rotate = hand.fade = {0.15f};
}

}  // namespace

void AddStartScreen(Object& canvas) {
    auto& screen = AddScreen(canvas, "LevelStart");
    screen.show = kStartFade;
    // Put on the canvas, not on the screen it controls, so it does not depend on that screen being
    // active.
    auto& starter = canvas.Add<UI::LevelScreensUI>();
    starter.levelStart = screen;
    starter.Bind(AddTapArea(screen.Owner(), "Start").onClick, &UI::LevelScreensUI::OnStartButtonClicked);
    AddMovingLabel(AddSafeArea(screen.Owner()), "TAP TO START", Across(kBottom, 820, 130, 120), 96, Effect::Wave);
    // The bar gets a safe area of its own on the canvas, so it does not fade along with the start
    // screen.
    AddProgressBar(AddSafeArea(canvas));
}

UI::TutorialUIWeapon& AddWeaponLesson(Object& parent) {
    auto& panel = AddTutorialPanel<UI::TutorialUIWeapon>(parent, "WeaponTutorial", "CloseWeaponTutorial");
    AddCaption(panel.Owner(), "HOLD TO FIRE");
    Pulse(AddIcon(panel.Owner(), "mg-1", At(kCenter, {0, 130}, {480, 310})).Owner());
    return panel;
}

UI::TutorialUICameraMovement& AddAimLesson(Object& parent) {
    auto& panel = AddTutorialPanel<UI::TutorialUICameraMovement>(parent, "AimTutorial", "CloseAimTutorial");
    AddCaption(panel.Owner(), "DRAG TO AIM");
    AddAimingHand(panel);
    return panel;
}

UI::TutorialUIZoom& AddZoomLesson(Object& parent) {
    auto& panel = AddTutorialPanel<UI::TutorialUIZoom>(parent, "ZoomTutorial", "CloseZoomTutorial");
    AddCaption(panel.Owner(), "PINCH TO ZOOM");
    // Shows the first of the two pictures; both are loaded below so that the panel can swap them.
    panel.handImage = AddIcon(panel.Owner(), "pinch-in", At(kCenter, {}, Vec2(300)));
    panel.pinchIn = Sprite("pinch-in");
    panel.pinchOut = Sprite("pinch-out");
    return panel;
}

UI::TutorialUITargetLock& AddTargetLockLesson(Object& parent) {
    // A plain screen without a tap area, unlike the other panels, because the tap it asks for is
    // meant for an enemy.
    auto& panel = AddScreen<UI::TutorialUITargetLock>(parent, "TargetLockTutorial");
    AddCaption(panel.Owner(), "TAP AN ENEMY TO LOCK ON");
    panel.pointer = AddHand(panel.Owner());
    panel.pivot = Pulse(*panel.pointer, 0.2f);
    // The pulse rests until it is started through the pivot.
    panel.pivot->autoPlay = false;
    return panel;
}

void AddTutorials(Object& canvas) {
    auto& tutorials = AddScreen<UI::TutorialUI>(canvas, "Tutorials");
    Object& parent = tutorials.Owner();
    tutorials.defaultTutorial = AddFirstLesson(parent);
    tutorials.weaponTutorial = AddWeaponLesson(parent);
    tutorials.cameraMovementTutorial = AddAimLesson(parent);
    tutorials.zoomTutorial = AddZoomLesson(parent);
    tutorials.targetLockTutorial = AddTargetLockLesson(parent);
    // On the canvas and added after the tutorials, so it is drawn over them and does not depend on
    // their screen.
    AddTapHint(canvas);
}

void AddCallForHelp(Object& sceneRoot, Vec3 squad) {
    constexpr float kMetresPerUnit = 0.026f;
    constexpr float kHeight = 3.4f;  // metres
    Object& call = sceneRoot.AddChild("CallForHelp", squad + kUp * kHeight);
    // Everything below is laid out in canvas units: a bubble of 250 by 96 becomes 6.5 by 2.5
    // metres, and its offset of 60 adds about 1.6 metres to the height.
    call.SetLocalScale(Vec3(kMetresPerUnit));
    call.Add<Canvas>().space = CanvasSpace::World;
    call.Add<UI::Billboard>();

    Object& bubble = AddBubble(call, At(kCenter, {0, 60}, {250, 96}), kBlue);
    AddMovingLabel(bubble, "Cover us!", Fill(20, 10, 20, 10), 46, Effect::Wiggle);
    // On the bubble, not on the canvas object, whose scale holds the conversion to metres.
    auto& popup = bubble.Add<Utilities::UI::Popup>();
    // Waits 0.8 s and takes 0.4 s, so the bubble is fully shown after 1.2 s.
    popup.show = {0.4f, 0.8f, Ease::OutBack};
    popup.hide = {0.25f, Ease::InBack};
    popup.ignoreTimeScale = true;
    bubble.Add<UI::SoldierHelpText>();
}

}  // namespace Content
