/*
 * Builds the cards that fill the store's lists. Each public maker returns a template that pairs a
 * name with a builder, and the builder receives the card object and furnishes it. A builder goes
 * in a fixed order: shape the card, add the item component to the card's root, then hang the
 * picture well, the details and the action column on the face. Along the way it hands the new
 * widgets to the component, which therefore has to exist before the helpers that fill its fields.
 */
#include "content/screens/StoreCards.h"

#include <array>

#include "engine/assets/EnumNames.h"
#include "engine/audio/SoundEmitter.h"
#include "ui/store/StoreUICrosshair.h"
#include "ui/store/StoreUIWeapons.h"

namespace Content::StoreCards {

using namespace Engine;
using namespace Widgets;
using namespace UI::Store;
using Enums::PlayerWeaponType;

namespace {

constexpr float kCardMargin = 30;
constexpr float kCardPadding = 18;
constexpr Vec2 kActionSize{250, kTouchSize + 6};
// 250 + 36 + 6 = 292. A button centred in it spans 21 to 271 from the face's right edge, so it has
// 21 free on both sides.
constexpr float kActionColumn = kActionSize.x + 2 * kCardPadding + 6;  // the card's right-hand part
constexpr Color kWell = Color::Hex(0x8FB4F5);                          // behind a picture
constexpr Color kWellShading = Color::Hex(0xA9B4E0);
constexpr Color kHeavyCard = Color::Hex(0x6B4FC4);
constexpr Color kHeavyWell = Color::Hex(0xFFD98A);
constexpr Color kIce = Color::Hex(0x5CD6FF);

// Five weapons, or six crosshairs, fill the tallest screen.
constexpr float kCardHeight = 328;

struct StatLook {
    const char* icon;
    Color color;
};

using StatLooks = std::array<StatLook, 3>;

// The order matters: AddStatBars gives entry i to bar i, so whatever fills the bars by index has
// to follow the same order.
constexpr StatLooks kMachineGunStats{{{"skull", kRed}, {"ammo", kGold}, {"flame", kOrange}}};
constexpr StatLooks kMissileStats{{{"skull", kRed}, {"blast", kGold}, {"clock", kIce}}};
constexpr StatLooks kTroopStats{{{"heart", kGreen}, {"skull", kRed}, {"next", kIce}}};

// Gives the card's face.
Object& ShapeCard(Object& card, float height, Color color = kSlate) {
    // Anchored to both top corners, so the width follows the list less 30 on either side, while
    // the height stays fixed.
    Put(card, {kTopLeft, kTopRight, {kCardMargin, -height}, {-kCardMargin, 0}, kTop});
    return AddPanel(card, "Card", Fill(), color, 40).Owner();
}

// Fixed in width and stretched in height. A well of 330 spans 18 to 348 from the face's left edge,
// and the details that start at 330 + 36 + 6 = 372 leave a gap of 24.
Object& AddWell(Object& face, float width, Color color) {
    const Place left{kBottomLeft, kTopLeft, Vec2(kCardPadding), {kCardPadding + width, -kCardPadding}};
    Image& well = AddShape(face, left, color, 24);
    well.bottomTint = kWellShading;
    AddShape(well.Owner(), Fill(), kInk.WithAlpha(0.55f), 24).ringWidth = 4;
    return well.Owner();
}

// The buy button, the equip button and the tick share this one place, so a card reads properly
// only while a single one of them is showing.
Place ActionPlace() { return At(kMidRight, {-kActionColumn / 2, 4}, kActionSize); }

template <class Card>
void AddBuyButton(Object& face, Card& item) {
    const ChunkyButton buy = AddButton(face, "Buy", ActionPlace(), kGreen, "0", "coin");
    item.buy = buy.object;
    item.buyValueText = buy.label;
    item.Bind(buy.button.onClick, &Card::OnClickBuy);
}

// Returns the button instead of storing it, because the cards keep it under different names:
// `equip` for a weapon, `unequipped` for a crosshair.
template <class Card>
Object& AddEquipButton(Object& face, Card& item) {
    const ChunkyButton equip = AddButton(face, "Equip", ActionPlace(), kBlue, "EQUIP");
    auto& sound = equip.object.Add<SoundEmitter>("Equip");
    sound.Bind(equip.button.onClick, &SoundEmitter::Play);
    item.Bind(equip.button.onClick, &Card::OnClickEquip);
    return equip.object;
}

// A tick where the button was, and a golden rim around the card.
Object& AddOwnedMarker(Object& face, std::string text) {
    Object& marker = AddBox(face, "Owned");
    AddShape(marker, Fill(), kGold, 34).ringWidth = 7;
    Object& column = AddBox(marker, "Tick", ActionPlace());
    AddIcon(column, "check", At(kCenter, {0, 28}, Vec2(92)));
    AddLabel(column, std::move(text), Across(kCenter, -48, 50), 42, kGold);
    return marker;
}

// Cuts the box into equal rows, counted from the top. A box 156 high gives a pitch of 52 and row
// middles at -26, -78 and -130. The box is measured at once, so the parent must already have its
// size.
StatBarSet AddStatBars(Object& parent, const Place& place, const StatLooks& looks, float nameWidth) {
    Object& rows = AddBox(parent, "Stats", place);
    const float pitch = RectOf(rows).Size().y / static_cast<float>(looks.size());
    StatBarSet bars;
    // Bounded by the bars but also an index into `looks`, so a StatBarSet must not hold more than
    // the three looks.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Object& row = AddBox(rows, "Stat", Across(kTop, -pitch * (static_cast<float>(i) + 0.5f), pitch));
        auto& bar = row.Add<StoreUIStatBar>();
        // With a pitch of 52 the icon covers 2 to 50, the name starts at 58, and a name width of
        // 160 puts the bar at 218. A name width of 0 lets the bar start right after the icon.
        const float indent = pitch + 6;
        AddIcon(row, looks[i].icon, At(kMidLeft, {pitch / 2, 0}, Vec2(pitch - 4)));

        // A weapon's card hides its bars' names but keeps them, for the panel above to copy.
        bar.nameText = AddLabel(row, "", At(kMidLeft, {indent + nameWidth / 2, 0}, {nameWidth, pitch}), 38, kWhite,
                                TextAlign::Left);
        // A fifth of the pitch is left free above and below, so the bar takes the middle 60% of
        // its row.
        const Place track = Fill(indent + nameWidth, pitch * 0.2f, 0, pitch * 0.2f);
        bar.fillImage = AddBar(row, "Bar", track, looks[i].color);
        bars[i] = bar;
    }
    return bars;
}

void BuildWeaponCard(Object& card, PlayerWeaponType type) {
    constexpr float kWellWidth = 330;
    Object& face = ShapeCard(card, kCardHeight);
    auto& item = card.Add<StoreUIWeapons>();
    Object& well = AddWell(face, kWellWidth, kWell);
    item.iconImage = AddIcon(well, "", Fill(10));

    Object& middle =
        AddBox(face, "Details", Fill(kWellWidth + 2 * kCardPadding + 6, kCardPadding, kActionColumn, kCardPadding));
    item.nameText = AddLabel(middle, "", {kTopLeft, kTopRight, {0, -76}, {0, 0}}, 64, kWhite, TextAlign::Left);
    Object& badge = AddShape(well, At(kTopLeft, {84, -40}, {140, 52}), kGlass, Image::kRound).Owner();
    item.currentLevelText = AddLabel(badge, "", Fill(8), 38, kGold);
    // The 92 kept free at the top hold the name, which is 76 high, and a gap of 16.
    item.statBars = AddWeaponBars(middle, Fill(0, 10, 0, 92), type, 0);

    AddBuyButton(face, item);
    item.equip = AddEquipButton(face, item);
    item.equipped = AddOwnedMarker(face, "EQUIPPED");
}

// A big card is 60 higher, which makes room for the extra line of 50 between the name and the
// bars. Troops have no equip button: the card offers a purchase or shows the marker.
void BuildTroopCard(Object& card, bool big, const TroopRatings& fullRatings) {
    constexpr float kWellWidth = 250;
    constexpr float kNameWidth = 160;
    Object& face = ShapeCard(card, big ? 350 : 290, big ? kHeavyCard : kSlate);
    auto& item = card.Add<StoreUITroop>();
    Object& well = AddWell(face, kWellWidth, big ? kHeavyWell : kWell);
    item.iconImage = AddIcon(well, "", Fill(6));

    Object& middle =
        AddBox(face, "Details", Fill(kWellWidth + 2 * kCardPadding + 6, kCardPadding, kActionColumn, kCardPadding));
    item.nameText = AddLabel(middle, "", Across(kTop, -38, 76), 64, kWhite, TextAlign::Left);
    if (big) AddLabel(middle, "Heavy support", Across(kTop, -102, 50), 40, kGold, TextAlign::Left);
    item.statBars = AddStatBars(middle, Across(kBottom, 78, 156), kTroopStats, kNameWidth);
    item.fullRatings = fullRatings;

    AddBuyButton(face, item);
    item.purchased = AddOwnedMarker(face, "HIRED");
}

// The crosshair is shown as it will be seen, over a strip of battlefield.
void BuildCrosshairCard(Object& card) {
    constexpr Color kMeadow = Color::Hex(0x6FA653);
    constexpr Color kRoad = Color::Hex(0xCDB583);
    constexpr Color kBush = Color::Hex(0x4E8A3F);
    // The first two numbers are the offset from the well's middle, the third is the diameter.
    constexpr std::array<Vec3, 5> kBushes{
        {{-250, 48, 70}, {-204, 62, 48}, {-140, -66, 40}, {228, -46, 76}, {170, 64, 44}}};
    Object& face = ShapeCard(card, kCardHeight);
    auto& item = card.Add<StoreUICrosshair>();
    Object& well = AddWell(face, 690, kMeadow);
    // 160 wide, and 4 short of the well at both ends, so that it stops at the inner edge of the
    // rim.
    AddShape(well, {kBottom, kTop, {-80, 4}, {80, -4}}, kRoad.WithAlpha(0.5f));
    for (const Vec3& bush : kBushes) AddShape(well, At(kCenter, Vec2(bush), Vec2(bush.z)), kBush, Image::kRound);
    // Added after the road and the bushes, which it has to cover.
    item.iconImage = AddIcon(well, "", At(kCenter, {}, Vec2(280)));

    AddBuyButton(face, item);
    item.unequipped = AddEquipButton(face, item);
    item.equipped = AddOwnedMarker(face, "EQUIPPED");
}

}  // namespace

// The type is captured by value, as the builder can run after this call has returned.
Template WeaponCard(PlayerWeaponType type) {
    return {EnumName(type), [type](Object& card) { BuildWeaponCard(card, type); }};
}

// The ratings are copied into the builder. The caller passes a local variable, so a captured
// reference would dangle.
Template TroopCard(bool big, const TroopRatings& fullRatings) {
    return {"Troop", [big, fullRatings](Object& card) { BuildTroopCard(card, big, fullRatings); }};
}

Template CrosshairCard() { return {"Crosshair", BuildCrosshairCard}; }

// Shared by the cards and the showcase above them, so both show the same icons and colours. Any
// type other than MachineGun gets the missile looks.
StatBarSet AddWeaponBars(Object& parent, const Place& place, PlayerWeaponType type, float nameWidth) {
    return AddStatBars(parent, place, type == PlayerWeaponType::MachineGun ? kMachineGunStats : kMissileStats,
                       nameWidth);
}

}  // namespace Content::StoreCards
