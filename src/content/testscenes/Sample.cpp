/*
 * Builds one scene out of unrelated parts: props and figures standing on a test field, a repeating
 * explosion, a line of animated text and a scrolling list of troop buttons. BuildSample lays out
 * the world first, then makes the screen that the text and the list both hang from. The buttons
 * get no click handlers here.
 */
#include "content/effects/Effects.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "ui/screens/TextEffectAnimator.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

void AddSampleList(Object& screen) {
    constexpr float kRowPitch = 150;
    constexpr const char* kRows[] = {"regular", "sniper", "shotgun", "grenade", "mg", "rpg", "jetpack", "dragon"};
    Object& panel = AddPanel(screen, "Panel", Across(kBottom, kBannerHeight + 220, 420, 40)).Owner();
    Object& list = AddScrollView(panel, "List", Fill(20)).content->Owner();
    // Eight rows of 150 make the content 1200 high. The first button lies at -75 and the last at
    // -1125, half a row from either end.
    Put(list, {kTopLeft, kTopRight, {0, -kRowPitch * std::size(kRows)}, {}, kTop});
    float y = -kRowPitch / 2;
    for (const std::string troop : kRows) {
        AddButton(list, troop, Across(kTop, y, kTouchSize, 20), kBlue, troop, "troop-" + troop);
        y -= kRowPitch;
    }
}

}  // namespace

void BuildSample(Object& scene) {
    AddTestField(scene, 22);
    Stand(scene, "Props/WaterTower", {-7, 15});
    Stand(scene, "Props/GasTankSmall", {7, 3});
    Stand(scene, "Props/Barricade", {-2, 1});
    for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f}) Stand(scene, "RedTutorial", {x, 4});

    ParticleSystem& explosion = AddEffect(scene, Effect::Explosion, {3, 0, 11});
    explosion.duration = 2;
    explosion.loop = explosion.playOnEnable = true;

    Object& screen = AddTestScreen(scene, "SAMPLE");
    Label& motto = AddLabel(screen, "A little of everything", Across(kTop, -210, 100), 64);
    motto.Owner().Add<UI::Texts::TextEffectAnimator>().effect = Utilities::TextUtility::Effect::Wave;
    AddSampleList(screen);
}

}  // namespace Content
