/*
 * Builds the signs that float over units: a health bar, a friendly fire warning and a tag for new
 * members. A sign starts as a world-space canvas that faces the camera and is scaled so that its
 * contents can be laid out in canvas units. Images and text are hung on it, and a component from
 * the battle code is added to run it.
 */
#include "content/units/UnitMarkers.h"

#include "battle/units/SoldierIndicators.h"
#include "content/models/Palette.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kCanvasUnitsPerMetre = 100;
constexpr float kBarThickness = 24;  // canvas units, like the other lengths below
constexpr float kBarRim = 4;

// It is off, and so costs nothing, until its component has something to show.
Object& AddSignCanvas(Object& owner, std::string name, float height) {
    Object& sign = owner.AddChild(std::move(name));
    RectOf(sign);
    sign.SetLocalPosition(kUp * height);
    // At 100 units to the metre, a bar 24 units thick is 0.24 m in the world. The height above is
    // set on the sign itself and so stays in metres.
    sign.SetLocalScale(kOne / kCanvasUnitsPerMetre);
    auto& canvas = sign.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    canvas.facesCamera = true;
    canvas.SetEnabled(false);
    return sign;
}

// Adds a child with one graphic of the given type, moved up by rise canvas units from the parent's
// anchor. The graphic is returned so that the caller can set what is special to its type.
template <class GraphicType>
GraphicType& AddSignPiece(Object& parent, std::string name, Vec2 size, Color color, float rise = 0) {
    Object& piece = parent.AddChild(std::move(name));
    RectTransform& rect = RectOf(piece);
    rect.SetSize(size);
    rect.SetAnchoredPosition({0, rise});
    auto& graphic = piece.Add<GraphicType>();
    graphic.color = color;
    return graphic;
}

Image& AddSignPill(Object& parent, std::string name, Vec2 size, Color color) {
    auto& pill = AddSignPiece<Image>(parent, std::move(name), size, color);
    pill.cornerRadius = Image::kRound;
    return pill;
}

Label& AddSignText(Object& parent, std::string text, float fontSize, Color color, float rise = 0) {
    // The room grows with the font: size 62 gives 558 by about 81 units. A longer text needs more
    // ems here.
    constexpr Vec2 kRoomInEms{9, 1.3f};
    auto& label = AddSignPiece<Label>(parent, "Text", kRoomInEms * fontSize, color, rise);
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.material = {.outlineColor = Palette::kInk, .outlineWidth = 0.13f};
    return label;
}

}  // namespace

Soldiers::SoldierHealthBar& AddHealthBar(Object& owner, const HealthBarLook& look) {
    Object& sign = AddSignCanvas(owner, "HealthBar", look.height);
    const Vec2 size{look.width * kCanvasUnitsPerMetre, kBarThickness};

    auto& bar = sign.Add<Soldiers::SoldierHealthBar>();
    bar.bg = AddSignPill(sign, "Background", size, Palette::kInk.WithAlpha(0.85f));
    // The fill is a child of the background, so this one switch hides both.
    bar.bg->Owner().SetActive(false);
    // The fill is smaller by the rim on both sides: a bar of 120 by 24 units gets a fill of 112 by
    // 16.
    bar.fill = AddSignPill(bar.bg->Owner(), "Fill", size - 2 * kBarRim,
                           look.ally ? Palette::kAllyLight : Palette::kEnemyLight);
    bar.fill->fillMethod = FillMethod::Horizontal;
    bar.fillTween = {0.15f};
    bar.disableTween = {0.2f, 0.15f, Ease::InBack};
    // A level has to be readable before the unit is hurt, so here the canvas starts switched on
    // while the bar itself stays hidden. The text is empty until a level is written into it.
    if (look.showsLevel) {
        sign.Get<Canvas>()->SetEnabled(true);
        bar.enableLevel = true;
        bar.level = AddSignText(sign, "", 62, kWhite, 48).Owner();
    }
    return bar;
}

void AddFriendlyFireMarker(Object& ally, float height) {
    Object& sign = AddSignCanvas(ally, "FriendlyFire", height);
    AddSignPiece<Image>(sign, "Icon", Vec2(110), kWhite, 95).sprite = Sprite("warning");
    AddSignText(sign, "FRIENDLY FIRE", 62, Palette::kHazard);
    // The group's alpha covers icon and text together, and at 0 the sign is invisible even with
    // its canvas on.
    sign.Add<CanvasGroup>().alpha = 0;
    sign.Add<Soldiers::FriendlyFireIndicator>().hide = {0.5f, 1.2f};
}

void AddNewMemberMarker(Object& ally, float height) {
    Object& sign = AddSignCanvas(ally, "NewMember", height);
    AddSignText(sign, "<bounce>NEW!</bounce>", 95, Palette::kHazard, 30);
    sign.Add<Soldiers::NewMemberIndicator>();
}

}  // namespace Content
