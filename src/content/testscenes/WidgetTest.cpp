/*
 * Shows text effects, coins and troop markers over a small field, and lets buttons set them off.
 * The units all hang from one "Units" object, which the coin and marker buttons search or add to
 * when pressed. BuildWidgetTest therefore makes that object before the screen and its two button
 * rows. The callbacks keep references to the scene, the screen, the units and the UI manager, so
 * these have to outlive the buttons.
 */
#include "battle/health/SoldierHealth.h"
#include "battle/units/SoldierBase.h"
#include "content/screens/BattleDisplay.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "core/utilities/Formation.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "ui/screens/TextEffectAnimator.h"
#include "ui/screens/TextPopUp.h"
#include "ui/screens/UIManager.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

void AddTextEffects(Object& screen) {
    using TextEffect = Utilities::TextUtility::Effect;
    constexpr std::size_t kColumns = 4;
    constexpr Vec2 kCell{240, 100};
    Object& panel = AddPanel(screen, "TextEffects", Across(kTop, -340, 350, 40)).Owner();
    // Starts at 1, which leaves out the enum's first value. The index serves as the value too, so
    // the names must be numbered from 0 without gaps.
    for (std::size_t i = 1; i < kEnumNames<TextEffect>.size(); ++i) {
        const auto effect = static_cast<TextEffect>(i);
        const Vec2 cell((i - 1) % kColumns, (i - 1) / kColumns);
        // Centres four columns on the panel, with the first row at the top. Effect 1 lands at
        // (-360, 100), and effect 6, the second of the second row, at (-120, 0).
        const Vec2 at = Vec2(cell.x - 1.5f, 1 - cell.y) * kCell;
        Label& label = AddLabel(panel, EnumName(effect), At(kCenter, at, kCell), 54);
        label.Owner().Add<UI::Texts::TextEffectAnimator>().effect = effect;
    }
}

void PopUpText(Object& screen) {
    Label& label = AddLabel(screen, {}, Across(kCenter, 0, 140), 110, kGold);
    auto& popUp = label.Owner().Add<UI::Texts::TextPopUp>();
    popUp.popOut = {0.35f, Ease::OutBack};
    popUp.moveUp = {1.4f};
    popUp.heightTarget = 220;
    popUp.fadeOut = {0.5f, 0.9f};
    popUp.Init("Well done!");
}

void ScatterCoins(Object& scene) {
    for (const Vec3 place : Utilities::Helpers::Formation::HexFormationPositions({-2.5f, 0, -4.5f}, 2, 1.8f)) {
        Instantiate(Templates::Get("Props/Coin3D"), place, {}, &scene);
    }
}

void AddCoinButtons(Object& screen, Object& scene, Object& units) {
    // Looks the soldiers up at each press, so it also reaches those that "Add soldier" has put
    // there since.
    const auto dropCoins = [&units] {
        for (auto* health : units.GetAllInChildren<Soldiers::SoldierHealth>()) health->SpawnCoins();
    };
    AddActionRow(screen, 1, kOrange,
                 {{"Drop coins", dropCoins}, {"Hop coins", [&scene] { ScatterCoins(scene); }}, {"Pop up", [&screen] {
                                                                                                    PopUpText(screen);
                                                                                                }}});
}

// A marker does not follow its unit, so all of them lie on top of each other on this plate.
void AddMarkerButtons(Object& screen, Object& units) {
    Object& plate = AddShape(screen, At(kTop, {0, -580}, {480, 84}), kGlass, Image::kRound).Owner();
    AddLabel(plate, "Troop markers", Fill(30, 0, 110, 0), 44, kMist);
    auto& manager = screen.Add<UI::UIManager>();
    manager.troopLocator = AddTroopLocator(AddBox(plate, "Markers", At(kMidRight, {-70, 0}, {})));

    // The button callbacks below copy this lambda, because it is a local that is gone once the
    // function returns. What it refers to belongs to the scene and stays.
    const auto spawn = [&manager, &units](std::string_view name, Vec2 at) {
        manager.EnableTroopLocator();
        Stand(units, name, at);
    };
    const auto killAll = [&units] {
        for (auto* unit : units.GetAllInChildren<Soldiers::SoldierBase>()) {
            // A hit for the full maximum takes the whole of a unit's health, however much is left,
            // and is put down to the player.
            unit->SoldierEvents().Hit(unit->Health().MaxHP(), Tags::kPlayer);
        }
    };
    AddActionRow(screen, 0, kBlue,
                 {{"Add soldier",
                   [spawn] {
                       spawn("RedTutorial", {Random().Range(-5.0f, 1.0f), -1});
                   }},
                  {"Add truck",
                   [spawn] {
                       spawn("Truck", {4, -4});
                   }},
                  {"Kill all", killAll}});
}

}  // namespace

void BuildWidgetTest(Object& scene) {
    AddTestField(scene, 14);
    Object& units = scene.AddChild("Units");
    for (const float x : {-4.0f, 0.0f, 4.0f}) Stand(units, "RedTutorial", {x, 2});

    Object& screen = AddTestScreen(scene, "WIDGETS");
    AddTextEffects(screen);
    AddCoinButtons(screen, scene, units);
    AddMarkerButtons(screen, units);
}

}  // namespace Content
