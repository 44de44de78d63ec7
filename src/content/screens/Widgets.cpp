/*
 * Builds widgets as small trees of child objects. AddBox makes and places a child, and the other
 * builders stack shapes, labels and controls on it, so the order of the calls is the order of
 * drawing, from back to front. The references they return belong to objects in the tree, for
 * callers to fill, tint or bind. AddBar and AddButton read sizes while they build, so the parent
 * must have its own place by then.
 */
#include "content/screens/Widgets.h"

#include <utility>

#include "engine/audio/SoundEmitter.h"
#include "engine/base/Screen.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace Content::Widgets {

using namespace Engine;

namespace {

constexpr float kOutline = 6;
constexpr float kLip = 14;
constexpr float kButtonRadius = 36;
constexpr Color kFaceShading{0.86f, 0.86f, 0.9f, 1};
constexpr TextMaterial kLettering{
    .outlineColor = kInk, .outlineWidth = 0.085f, .underlayColor = kInk, .underlayOffset = {0, -0.06f}};

Image& PaintShape(Object& object, Color color, float cornerRadius) {
    auto& image = object.Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

// Stores a function that makes the tween, not the tween itself. It runs after the caller has
// returned, so it must capture its numbers by value, as Spin and Pulse do.
TweenAnimation& Animate(Object& object, std::function<Tween(Object&)> make) {
    auto& animation = object.Add<TweenAnimation>();
    animation.make = std::move(make);
    animation.autoPlay = true;
    return animation;
}

}  // namespace

// Both anchors are the same point, so the size is fixed whatever the parent's: At(kBottom, {0,
// 300}, {600, 160}) reaches from (-300, 220) to (300, 380) around the middle of the bottom edge.
Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset - size / 2.0f, offset + size / 2.0f}; }

Place Across(Vec2 anchor, float y, float height, float margin) {
    return {{0, anchor.y}, {1, anchor.y}, {margin, y - height / 2}, {-margin, y + height / 2}};
}

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

// The right and top margins are negated because those offsets count from the top right corner. A
// positive margin moves an edge inwards and a negative one moves it out, so Fill(0, -9, 0, 9)
// shifts the whole rectangle down by 9 without resizing it.
Place Fill(float left, float bottom, float right, float top) {
    return {kBottomLeft, kTopRight, {left, bottom}, {-right, -top}};
}

void Put(Object& object, const Place& place) {
    RectTransform& rect = RectOf(object);
    rect.SetPivot(place.pivot);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetOffsets(place.offsetMin, place.offsetMax);
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name));
    Put(box, place);
    return box;
}

CanvasGroup& AddGroup(Object& parent, std::string name, const Place& place) {
    return AddBox(parent, std::move(name), place).Add<CanvasGroup>();
}

Object& AddCanvas(Object& parent, std::string name, int sortingOrder) {
    // The anchors stay at zero, so the canvas takes the screen's size as it is at this call and
    // does not stretch with its parent.
    Object& canvas = AddBox(parent, std::move(name), {.offsetMax = Screen::Size(), .pivot = kBottomLeft});
    canvas.Add<Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

Object& AddSafeArea(Object& parent) { return AddBox(parent, "SafeArea").Add<SafeArea>().Owner(); }

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place) {
    auto& view = AddBox(parent, std::move(name), place).Add<ScrollView>();
    // With the pivot at the top, a height given later extends the content downwards and leaves its
    // top edge in place.
    view.content = RectOf(AddBox(view.Owner(), "Content", {kTopLeft, kTopRight, {}, {}, kTop}));
    return view;
}

Image& AddShape(Object& parent, const Place& place, Color color, float cornerRadius) {
    return PaintShape(AddBox(parent, "Shape", place), color, cornerRadius);
}

Image& AddDimmer(Object& parent, float opacity) {
    // The negative margin pushes each edge out by the greatest screen height, which is how a small
    // parent still gets a dimmer that covers the screen.
    Image& dimmer = PaintShape(AddBox(parent, "Dimmer", Fill(-Screen::kMaxHeight)), kInk.WithAlpha(opacity), 0);
    dimmer.raycastTarget = true;
    return dimmer;
}

Image& AddBackdrop(Object& parent, Color color) {
    Image& backdrop = AddShape(parent, Fill(), color);
    backdrop.bottomTint = kWhite.Shaded(0.55f);
    backdrop.raycastTarget = true;
    return backdrop;
}

// The outline is a full-size ink shape, and the face lies on it, inset by 6, or 12 at the bottom
// for a heavier edge. A 900 by 1100 panel thus has a face of 888 by 1082, and places on the face
// count from that. The inner radius is smaller by the inset to keep the curves parallel.
Image& AddPanel(Object& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    Image& outline = PaintShape(AddBox(parent, std::move(name), place), kInk, cornerRadius);
    outline.raycastTarget = true;
    Image& face =
        AddShape(outline.Owner(), Fill(kOutline, 2 * kOutline, kOutline, kOutline), color, cornerRadius - kOutline);
    face.bottomTint = kFaceShading;
    AddShape(face.Owner(), Fill(), kWhite.WithAlpha(0.14f), face.cornerRadius).ringWidth = kOutline;
    return face;
}

Object& AddDialog(Object& parent, std::string title, const Place& place, Color titleColor) {
    Object& dialog = AddPanel(parent, "Dialog", place, kNavy, 60).Owner();
    Object& plate = AddPanel(dialog, "Title", Across(kTop, 0, 140, 90), titleColor).Owner();
    AddLabel(plate, std::move(title), Fill(30, 0, 30, 0), 84);
    return dialog;
}

Image& AddIcon(Object& parent, std::string sprite, const Place& place) {
    auto& icon = AddBox(parent, "Icon", place).Add<Image>();
    icon.sprite = Sprite(std::move(sprite));
    return icon;
}

Image& AddBurst(Object& parent, const Place& place, Color color) {
    Image& burst = AddIcon(parent, "burst", place);
    burst.color = color;
    Spin(burst.Owner(), 24);
    return burst;
}

Label& AddLabel(Object& parent, std::string text, const Place& place, float fontSize, Color color, TextAlign align) {
    auto& label = AddBox(parent, "Label", place).Add<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    label.material = kLettering;
    return label;
}

Label& AddParagraph(Object& parent, std::string text, const Place& place, float fontSize, Color color,
                    TextAlign align) {
    Label& label = AddLabel(parent, std::move(text), place, fontSize, color, align);
    label.wraps = true;
    return label;
}

Image& AddBar(Object& parent, std::string name, const Place& place, Color color) {
    Object& track = PaintShape(AddBox(parent, std::move(name), place), kInk, Image::kRound).Owner();
    // The margin is a sixth of the track's height up to a limit of 6, so that the outline can't
    // swallow a thin bar: a track 24 high gets 4, and one of 36 or more gets 6.
    Image& fill = AddShape(track, Fill(std::min(kOutline, RectOf(track).Size().y / 6)), color, Image::kRound);
    fill.fillMethod = FillMethod::Horizontal;
    fill.bottomTint = kFaceShading;
    return fill;
}

Object& AddBubble(Object& parent, const Place& place, Color color) {
    constexpr float kRadius = 26;
    Object& bubble = AddBox(parent, "Bubble", place);
    // Both ink shapes go in before both coloured ones. The coloured tail and body then cover the
    // ink where they meet, leaving one outline around the two. The tail is a square on its corner:
    // with a side of 44 and its middle 6 above the edge, it reaches about 25 below the box, less
    // its rounding.
    for (const auto& [inset, paint] : {std::pair(0.0f, kInk), std::pair(kOutline, color)}) {
        AddShape(bubble, At(kBottom, {0, 6}, Vec2(44 - 2 * inset)), paint, 6).Owner().SetLocalEulerAngles({0, 0, 45});
        AddShape(bubble, Fill(inset), paint, kRadius - inset);
    }
    return bubble;
}

UI::WeaponUI::WeaponHeaderUI& AddHeader(Object& parent, std::string text, const Place& place, Color color) {
    Object& bubble = AddBubble(parent, place, color);
    auto& group = bubble.Add<CanvasGroup>();
    group.alpha = 0;
    group.SetTakesInput(false);
    AddLabel(bubble, std::move(text), Fill(20, 10, 20, 10), 46);

    auto& header = bubble.Add<UI::WeaponUI::WeaponHeaderUI>();
    header.tween = {0.55f, Ease::InOutSine};
    return header;
}

TweenAnimation& Spin(Object& object, float secondsPerTurn) {
    return Animate(object, [secondsPerTurn](Object& target) {
        // A full turn ends at the angle where it began and linear easing keeps the speed even, so
        // the loop shows no seam.
        return Tweens::LocalRotate(target, {0, 0, -360}, {secondsPerTurn, Ease::Linear}, RotateMode::LocalAxes)
            .Loops(kForever)
            .RealTime();
    });
}

TweenAnimation& Pulse(Object& object, float growth) {
    return Animate(object, [growth](Object& target) {
        // The goal is a scale of 1 + growth, which suits an object that rests at 1. Growing takes
        // 0.6 seconds and the yoyo takes as long to return, so a beat lasts 1.2.
        return Tweens::Scale(target, Vec3(1 + growth), {0.6f, Ease::InOutSine})
            .Loops(kForever, LoopType::Yoyo)
            .RealTime();
    });
}

// The shadow is a child of `object`, while the face and gloss hang from the body, which is the
// part given to the control to sink. The shadow therefore stays put, and since it is offset by the
// same 9 as the press depth, the pressed body lands right on it. Call this before adding other
// content to `object`, or the dressing will cover it.
Image& Dress(Control& control, Object& object, Color color, float cornerRadius) {
    constexpr float kSink = 9;
    const float innerRadius = cornerRadius - kOutline;
    AddShape(object, Fill(0, -kSink, 0, kSink), kInk.WithAlpha(0.45f), cornerRadius);

    Object& body = AddShape(object, Fill(), kInk, cornerRadius).Owner();
    // The bottom inset of 20 is the outline of 6 plus the 14 that the lip needs.
    Image& face = AddShape(body, Fill(kOutline, kOutline + kLip, kOutline, kOutline), color, innerRadius);
    face.bottomTint = kFaceShading;
    face.lip = kLip;
    Image& gloss = AddShape(face.Owner(), Fill(), kWhite.WithAlpha(0.4f), innerRadius);
    gloss.ringWidth = kOutline;
    gloss.bottomTint = kWhite.WithAlpha(0);

    control.face = body;
    control.pressDepth = kSink;
    return face;
}

ChunkyButton AddButton(Object& parent, std::string name, const Place& place, Color color, std::string text,
                       std::string icon) {
    constexpr float kPadding = 22;
    Button& button = AddTapArea(parent, std::move(name), place);
    auto& click = button.Owner().Add<SoundEmitter>("Click");
    click.Bind(button.onClick, &SoundEmitter::Play);

    Image& face = Dress(button, button.Owner(), color, kButtonRadius);
    const Vec2 room = RectOf(face.Owner()).Size();
    // The smallest limit wins. A 600 by 160 button has a face of 588 by 134, so beside a text its
    // icon measures about 99, from the height. The text must not be moved away until the label is
    // made, as its emptiness decides both the icon's size and its place.
    const float iconSize = std::min({room.y * 0.74f, room.x * (text.empty() ? 0.74f : 0.3f), 110.0f});
    // Stays null without an icon, and so does the `icon` of the result, which callers must allow
    // for.
    Image* picture = nullptr;
    if (!icon.empty()) {
        const Place beside = At(kMidLeft, {kPadding + iconSize / 2, 0}, Vec2(iconSize));
        picture = &AddIcon(face.Owner(), std::move(icon), text.empty() ? At(kCenter, {}, Vec2(iconSize)) : beside);
    }
    const float indent = picture ? iconSize + kPadding / 2 : 0;
    Label& label = AddLabel(face.Owner(), std::move(text), Fill(kPadding + indent, 8, kPadding, 4),
                            std::clamp(room.y * 0.52f, 40.0f, 76.0f));
    return {button.Owner(), button, face, label, picture};
}

ChunkyButton AddAdButton(Object& parent, std::string name, const Place& place, std::string text) {
    return AddButton(parent, std::move(name), place, kOrange, std::move(text), "video");
}

Button& AddTapArea(Object& parent, std::string name, const Place& place) {
    return AddBox(parent, std::move(name), place).Add<Button>();
}

Slider& AddSlider(Object& parent, std::string name, const Place& place) {
    constexpr float kKnob = 104;
    constexpr float kGroove = 26;
    auto& slider = AddBox(parent, std::move(name), place).Add<Slider>();
    // The track has no height and stops half a knob, 52, short of each end, so a knob centred on
    // either end of it stays within the slider's place. The groove's negative margin of 13 gives
    // it a height of 26 around that line.
    Object& track = AddBox(slider.Owner(), "Track", Across(kCenter, 0, 0, kKnob / 2));
    Object& groove = AddShape(track, Fill(-kGroove / 2), kGlass, Image::kRound).Owner();
    AddShape(groove, Fill(kGroove / 3), kMist.WithAlpha(0.7f), Image::kRound);
    Object& knob = AddShape(track, At(kCenter, {}, Vec2(kKnob)), kInk, Image::kRound).Owner();
    AddShape(knob, Fill(kOutline), kBlue, Image::kRound).bottomTint = kFaceShading;
    slider.handle = RectOf(knob);
    return slider;
}

TextField& AddTextField(Object& parent, std::string name, const Place& place, std::string placeholder) {
    auto& field = PaintShape(AddBox(parent, std::move(name), place), kGlass, 24).Owner().Add<TextField>();
    // The label gets a copy of the placeholder, since the field still needs the string on the next
    // line.
    field.label = AddLabel(field.Owner(), placeholder, Fill(16), 44);
    field.placeholder = std::move(placeholder);
    return field;
}

}  // namespace Content::Widgets
