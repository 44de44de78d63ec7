/*
 * Builds the battle controls at the bottom of the screen and the empty boxes for the upgrades
 * shown before it. Each weapon gets a slot with a Weapon, a fire button and an upgrade box. A
 * WeaponButtonUIHandler on the slot holds two groups, one for the battle and one for the upgrades,
 * and both start invisible. The crosshair, the zoom controls, the ammo offer and the enemy arrows
 * share one more battle group that belongs to the whole panel. AddWeaponPanel returns the upgrade
 * boxes, which the caller has to fill.
 */
#include "content/screens/WeaponPanel.h"

#include "content/screens/BattleDisplay.h"
#include "content/screens/Offers.h"
#include "content/screens/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "player/weapons/Weapon.h"
#include "ui/hud/ZoomControls.h"
#include "ui/weaponbuttons/SpecialAmmoUI.h"
#include "ui/weaponbuttons/WeaponButtonUI.h"
#include "ui/weaponbuttons/WeaponsUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using namespace UI::WeaponUI;

namespace {

constexpr float kFireButtonSize = 260;
constexpr float kFireButtonInset = 180;  // of its middle from the screen's side
constexpr float kFireButtonY = kBannerHeight + 190;
constexpr float kMeterWidth = 20;
// The button's middle, plus half its size, plus the meter around it: 190 + 130 + 20 = 340 above
// the banner.
constexpr float kRingTop = kFireButtonY + kFireButtonSize / 2 + kMeterWidth;
constexpr Vec2 kRoundCounterSize{150, 66};
constexpr float kRoundCounterRise = 10;  // of its middle above the ring's top, where it clears the ring's shoulder
// The controls keep to a band at the top and one at the bottom, and leave the sides to the enemy arrows, which keep
// clear of the rings and their round counters even at the top of their pulse.
constexpr float kTopBand = 290;
// Up to the top of the round counter this is 340 + 10 + 33 = 383 above the banner. Half an arrow
// at its largest comes on top, as an arrow is placed by its middle.
constexpr float kBottomBand =
    kRingTop + kRoundCounterRise + kRoundCounterSize.y / 2 + kEnemyArrowSize / 2 * kEnemyArrowGrowth;
constexpr Vec2 kZoomRowSize{3 * kTouchSize, kTouchSize};  // between the fire buttons

constexpr Vec2 kUpgradeBoxSize{320, 400};
// Boxes 320 wide with gaps of 24. Columns -1, 0 and 1 put the middle one in the centre of the
// screen.
constexpr float kUpgradeBoxPitch = 344;

struct SlotLook {
    Enums::PlayerWeaponType type;
    const char* buttonName;
    float side;  // -1 for the left thumb, 1 for the right
    float upgradeColumn;
    Color color;
    Color meterColor;
    const char* lockedText;
    const char* cooldownSound;
};

// The upgrade column doesn't follow the thumb: the gun fires on the right but is upgraded on the
// left, and the missile fires on the left but is upgraded in the middle. Column 1 is left for the
// troops.
constexpr SlotLook kMachineGunSlot{
    Enums::PlayerWeaponType::MachineGun, "MachineGun", 1, -1, kRed, kGold, "OVERHEATED!", "Overheat"};
constexpr SlotLook kMissileSlot{
    Enums::PlayerWeaponType::Missile, "Missile", -1, 0, kBlue, kWhite, "RELOADING", "Reload"};

// Gives a parent for what is seen only once the battle is under way.
Object& AddBattlePhase(Object& owner) {
    // Transparency alone wouldn't stop touches, so input is switched off as well. Otherwise unseen
    // fire buttons could take taps meant for the upgrades.
    CanvasGroup& group = AddGroup(owner, "Gameplay");
    group.alpha = 0;
    group.SetTakesInput(false);
    owner.Add<WeaponButtonUIHandler>().gameplayGroup = group;
    return group.Owner();
}

// The slot must already have its WeaponButtonUIHandler, which is used without a test.
// AddBattlePhase adds it for the weapons, AddWeaponPanel for the troops.
Object& AddUpgradeBox(Object& slot, float column) {
    const Vec2 middle(column * kUpgradeBoxPitch, kBannerHeight + 30 + kUpgradeBoxSize.y / 2);
    CanvasGroup& group = AddGroup(slot, "Upgrade", At(kBottom, middle, kUpgradeBoxSize));
    group.alpha = 0;
    slot.Get<WeaponButtonUIHandler>()->upgradeGroup = group;
    return group.Owner();
}

// Measured from the box of the fire button. The lockout header and the tutorial's header share
// this place.
Place AboveFireButton() { return At(kTop, {0, 120}, {330, 90}); }

Object& AddRoundCounter(Object& parent, float side) {
    // Sits on the inner side of the button: for the right thumb x is -200, for the left one 200.
    // The parent has to be the ring's object, since the rise is counted from the ring's top.
    Object& counter =
        AddShape(parent, At(kTop, {-side * 200, kRoundCounterRise}, kRoundCounterSize), kInk, Image::kRound).Owner();
    AddIcon(counter, "ammo", At(kMidLeft, {36, 0}, Vec2(46)));
    AddLabel(counter, "", Fill(62, 0, 14, 0), 44, kGold);
    counter.SetActive(false);
    return counter;
}

// Gives the box that the button stands in.
Object& AddFireButton(Object& parent, const SlotLook& look) {
    // The sign of `side` picks the corner and also turns the inset inwards: -180 from the right
    // edge, 180 from the left.
    const Vec2 corner = look.side > 0 ? kBottomRight : kBottomLeft;
    Object& box =
        AddBox(parent, "Fire", At(corner, {-look.side * kFireButtonInset, kFireButtonY}, Vec2(kFireButtonSize)));
    // Grows the box by the meter's width on every side, from 260 to 300. The body below is inset
    // by the same 20 and so gets back to 260.
    Object& object = AddBox(box, look.buttonName, Fill(-kMeterWidth));
    auto& trigger = object.Add<EventTrigger>();
    object.Add<WeaponButtonTriggerUI>();
    auto& button = object.Add<WeaponButtonUI>();
    button.cooldownSound = look.cooldownSound;

    AddShape(object, Fill(-8), kGlass, Image::kRound);
    // The ring is 304 across and 20 thick, so its hole measures 264 and leaves 2 free around the
    // body.
    button.fillImage = AddShape(object, Fill(-2), look.meterColor, Image::kRound);
    button.fillImage->ringWidth = kMeterWidth;
    button.fillImage->fillMethod = FillMethod::Radial;

    Object& body = AddBox(object, "Body", Fill(kMeterWidth));
    Image& face = Dress(trigger, body, look.color, Image::kRound);
    button.iconImage = AddIcon(face.Owner(), "", At(kCenter, {0, 6}, {225, 150}));
    // The face and the picture are separate images, so each needs a dimmer of its own.
    for (const Image* image : {&face, button.iconImage.Get()}) image->Owner().Add<WeaponButtonDimmer>();

    Object& plate = AddShape(object, At(kBottom, {0, 10}, {250, 56}), kInk, Image::kRound).Owner();
    button.nameText = AddLabel(plate, "", Fill(18, 4, 18, 4), 38);
    button.bulletCounterUI = AddRoundCounter(object, look.side);
    button.cooldownHeader = AddHeader(box, look.lockedText, AboveFireButton(), kOrange);
    button.cooldownHeader->hideAfterShowing = true;
    return box;
}

// Gives the slot's upgrade box.
Object& AddSlot(Object& safeArea, const SlotLook& look) {
    Object& slot = AddBox(safeArea, Format("{0}Slot", look.buttonName));
    slot.Add<Player::Weapons::Weapon>().type = look.type;
    // The battle group comes first because it also adds the handler that AddUpgradeBox looks up on
    // the slot.
    Object& box = AddFireButton(AddBattlePhase(slot), look);
    // Only the gun explains itself. The component goes on the slot, its header above the button.
    if (look.type == Enums::PlayerWeaponType::MachineGun) {
        slot.Add<WeaponTutorial>().tutorialHeader = AddHeader(box, "HOLD TO FIRE", AboveFireButton(), kGreen);
    }
    return AddUpgradeBox(slot, look.upgradeColumn);
}

CanvasGroup& AddZoomHint(Object& control) {
    CanvasGroup& hint = AddGroup(control, "Hint");
    hint.alpha = 0;
    return hint;
}

// Row 0 rests on the banner and row 1 directly on row 0, as each middle is half a row above the
// row's foot.
Place ZoomRow(float row) { return At(kBottom, {0, kBannerHeight + (row + 0.5f) * kZoomRowSize.y}, kZoomRowSize); }

void AddZoomButtons(Object& safeArea) {
    constexpr int kSteps = 3;
    auto& panel = AddBox(safeArea, "ZoomButtons", ZoomRow(1)).Add<UI::ZoomUI>();
    AddShape(panel.Owner(), Fill(10), kGlass, Image::kRound);
    for (int step = 1; step <= kSteps; ++step) {
        // Middles at 0.5, 1.5 and 2.5 touch sizes, so the three buttons fill the row without gaps.
        const Vec2 middle((static_cast<float>(step) - 0.5f) * kTouchSize, 0);
        Object& button = AddBox(panel.Owner(), Format("Zoom{0}", step), At(kMidLeft, middle, Vec2(kTouchSize)));
        auto& highlight = button.Add<Image>();
        highlight.sprite = Sprite("zoom-selected");
        // Present but fully transparent, so that selecting a step is a matter of colour.
        highlight.color.a = 0;
        button.Add<EventTrigger>();
        button.Add<UI::ZoomButton>().multiplier = step;
        AddLabel(button, Format("x{0}", step), Fill(), 52);
    }
    panel.zoomIndicator = AddZoomHint(panel.Owner());
    Object& bubble = AddBubble(panel.zoomIndicator->Owner(), At(kTop, {0, 60}, {250, 80}), kGreen);
    AddLabel(bubble, "ZOOM IN!", Fill(18, 8, 18, 8), 42);
}

// Like the buttons above it, it zooms in towards the right.
void AddZoomSlider(Object& safeArea) {
    auto& zoom = AddBox(safeArea, "SlidingZoom", ZoomRow(0)).Add<UI::SlidingZoomUI>();
    Slider& slider = AddSlider(zoom.Owner(), "ZoomSlider", Fill(16, 0, 16, 0));
    // The value grows towards the left, so the strongest zoom, at the right end, is the slider's
    // lowest value.
    slider.direction = Slider::Direction::RightToLeft;
    // The label is a child of the handle and travels with it.
    zoom.tmp = AddLabel(slider.handle->Owner(), "", Fill(10), 36);
    zoom.zoomIndicator = AddZoomHint(zoom.Owner());
    // The green shape inside is inset by 5, which leaves a dark rim.
    Object& plate =
        AddShape(zoom.zoomIndicator->Owner(), At(kCenter, {-40, -10}, {180, 60}), kInk, Image::kRound).Owner();
    AddLabel(AddShape(plate, Fill(5), kGreen, Image::kRound).Owner(), "SLIDE", Fill(6), 38);
}

// Both ammo buttons fill the same group, so they start inactive and should be shown one at a time.
ChunkyButton AddAmmoButton(Object& parent, std::string name, Color color, std::string caption) {
    ChunkyButton offer = AddButton(parent, std::move(name), Fill(), color, std::move(caption), "ammo");
    offer.label.fontSize = 44;
    offer.object.SetActive(false);
    return offer;
}

// Below the pause button.
void AddSpecialAmmoOffer(Object& safeArea) {
    auto& offer =
        AddGroup(safeArea, "SpecialAmmo", At(kTopRight, {-155, -245}, {250, kTouchSize})).Owner().Add<SpecialAmmoUI>();
    offer.devSettings = LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);

    const ChunkyButton free = AddAmmoButton(offer.Owner(), "FreeAmmo", kGreen, "FREE");
    Pulse(free.object);
    offer.freeButton = free.button;

    ChunkyButton video = AddAmmoButton(offer.Owner(), "AmmoVideo", kOrange, "AMMO");
    Put(video.label.Owner(), Fill(98, 50, 14, 8));
    // Points the button's icon at the video badge instead of the ammo picture. This has to happen
    // before MakeOffer, which is given the button as it is then.
    video.icon = &AddIcon(video.face.Owner(), "video", At(kTopLeft, {0, -2}, Vec2(64)));
    auto& rewarded = MakeOffer(video, Placement::SpecialAmmo);
    rewarded.resetTriggerOnSuccess = true;
    // The special weapon is handed over on completion, not when the video starts.
    offer.Bind(rewarded.onCompleted, &SpecialAmmoUI::SwitchToSpecialWeapon);
    offer.adsButton = video.button;

    offer.timer = AddShape(offer.Owner(), At(kBottomRight, {-83, 48}, {122, 42}), kGlass, Image::kRound).Owner();
    AddLabel(*offer.timer, "", Fill(4), 36);
}

}  // namespace

UpgradeBoxes AddWeaponPanel(Object& parent) {
    auto& panel = AddScreen<WeaponsUI>(parent, "Weapons");
    panel.background = AddGroup(panel.Owner(), "Backdrop", Across(kBottom, 400, 800));
    // Reaches 4 beyond the group on every side, so no gap shows along the screen's edge.
    Image& shade = AddShape(panel.background->Owner(), Fill(-4), kInk.WithAlpha(0.75f));
    shade.bottomTint = kWhite.WithAlpha(0);
    shade.Owner().SetLocalEulerAngles({0, 0, 180});  // fades upwards

    Object& aids = AddBattlePhase(panel.Owner());
    AddCrosshair(aids);  // here, or the end of a pause would show it on the start screen
    // The controls have to stay clear of notches. The crosshair and the enemy arrows hang on
    // `aids` itself and use the whole screen.
    Object& safeAids = AddSafeArea(aids);
    AddZoomButtons(safeAids);
    AddZoomSlider(safeAids);
    AddSpecialAmmoOffer(safeAids);
    AddEnemyIndicators(aids, Fill(0, kBottomBand, 0, kTopBand));

    // A second safe area, outside `aids`: the upgrade boxes must be visible before the battle,
    // while that group is still transparent.
    Object& safeArea = AddSafeArea(panel.Owner());
    // The troops have nothing to fire, so their slot gets the handler without a battle group.
    Object& troops = AddBox(safeArea, "TroopSlot").Add<WeaponButtonUIHandler>().Owner();
    return {AddSlot(safeArea, kMachineGunSlot), AddSlot(safeArea, kMissileSlot), AddUpgradeBox(troops, 1)};
}

}  // namespace Content
